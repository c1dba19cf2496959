#include "rova/CRovaDlgKantenBew.h"

IMPLEMENT_DYNAMIC(CRovaDlgKantenBew, CDialog)

CRovaDlgKantenBew::CRovaDlgKantenBew(CWnd* parent) : CDialog(IDD, parent) {}

CRovaDlgKantenBew::~CRovaDlgKantenBew() = default;
