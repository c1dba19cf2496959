#pragma once
// The push button of the preview's output buttons: it behaves as the
// standard button and adds nothing of its own.
#include "win/CButton.h"

class CButtonST : public CButton {
    DECLARE_DYNAMIC(CButtonST)
};
