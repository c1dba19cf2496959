/*
 * Turns a row of radio buttons and a country list into one design code and back. AddToTemplate
 * lays out the controls before a window exists; Attach then binds the chooser to the page's
 * window. The state is the pair m_button and m_country: Choose sets it from a code, DoDataExchange
 * moves it to or from the controls, and Chosen reads it back as a code. ShowChoice works from the
 * same pair, so it has to follow each change of it.
 */
#include "dialogkit/CDesignCodeChooser.h"

#include <algorithm>
#include <iterator>

#include "ui/DesignCodePictures.h"
#include "win/CComboBox.h"
#include "win/CStatic.h"

namespace {

// The texts of the buttons, in the order of the choices.
const char* const kButtonTexts[4] = {"DIN 1045-1", "DIN EN 1992", "SIA 262", "DIN EN 1992 / NA"};
// The bitmaps of the pictures: DIN 1045-1, EC2, SIA 262, then the annexes of
// Germany, France and Great Britain (the last shows the German colours).
const int kCodeBitmaps[3] = {kDesignCodeBmpDin, kDesignCodeBmpEc2, kDesignCodeBmpSia};
const int kAnnexBitmaps[3] = {kDesignCodeBmpNaDe, kDesignCodeBmpNaF, kDesignCodeBmpDin};

int indexOf(const DesignCode (&list)[4], DesignCode code) {
    const auto at = std::find(std::begin(list), std::end(list), code);
    return at == std::end(list) ? -1 : static_cast<int>(at - std::begin(list));
}

}  // namespace

void CDesignCodeChooser::AddToTemplate(win::DialogTemplate& t, const Ids& ids, const Layout& at) {
    RegisterDesignCodePictures();
    t.items.push_back(win::GroupBox(at.caption, ids.group, at.x, at.y, at.cx, at.cy));
    const int left = at.x + 7, top = at.y + 12;
    // WS_GROUP on the first button alone makes the four one radio group, which DDX_Radio walks
    // from that button; the list's own WS_GROUP ends it.
    for (int i = 0; i < 4; ++i)
        t.items.push_back(win::AutoRadioButton(kButtonTexts[i], ids.buttons[i], left, top + i * at.step, at.buttonCx,
                                               10, i == 0 ? WS_GROUP | WS_TABSTOP : 0));
    t.items.push_back(win::ComboBox(ids.country, left + 10, top + 4 * at.step, at.buttonCx - 10, 60,
                                    CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP));
    // Picture ids may repeat when a page uses one control for several codes. The first use places
    // the control and fixes its bitmap; later uses and id 0 add nothing.
    std::vector<int> placed;
    auto picture = [&](int bitmap, int id) {
        if (id == 0 || std::find(placed.begin(), placed.end(), id) != placed.end()) return;
        placed.push_back(id);
        t.items.push_back(win::Picture(static_cast<UINT>(bitmap), id, at.pictureX, at.pictureY, at.pictureCx,
                                       at.pictureCy, placed.size() == 1 ? WS_GROUP : 0));
    };
    for (int i = 0; i < 3; ++i) picture(kCodeBitmaps[i], ids.pictures[i]);
    for (int i = 0; i < 3; ++i) picture(kAnnexBitmaps[i], ids.annexPictures[i]);
}

CDesignCodeChooser::CDesignCodeChooser(const Ids& ids, std::vector<DesignCode> offered)
    : m_ids(ids), m_offered(std::move(offered)) {}

bool CDesignCodeChooser::offered(DesignCode code) const {
    return std::find(m_offered.begin(), m_offered.end(), code) != m_offered.end();
}

void CDesignCodeChooser::Attach(CWnd* page, const std::vector<std::string>& countries) {
    m_page = page;
    if (!m_page) return;
    if (auto* list = dynamic_cast<CComboBox*>(m_page->GetDlgItem(m_ids.country))) {
        // Emptying first keeps a second Attach from doubling the entries. The order must match
        // kAnnexes, because only the index is kept.
        list->ResetContent();
        for (const std::string& country : countries) list->AddString(country.c_str());
    }
    for (int i = 0; i < 4; ++i)
        if (CWnd* button = m_page->GetDlgItem(m_ids.buttons[i])) button->EnableWindow(offered(kChoices[i]));
}

void CDesignCodeChooser::DoDataExchange(CDataExchange* dx) {
    DDX_Radio(dx, m_ids.buttons[0], m_button);
    DDX_CBIndex(dx, m_ids.country, m_country);
}

// The annexes are looked up first because they need both members set: Ec2F is at index 1, giving
// button 3 and country 1. For a code found in neither table, annex is 3 and indexOf gives -1, so
// no button is chosen.
void CDesignCodeChooser::Choose(DesignCode code) {
    const int annex = static_cast<int>(std::find(std::begin(kAnnexes), std::end(kAnnexes), code) - std::begin(kAnnexes));
    if (annex < 3) {
        m_button = 3;
        m_country = annex;
        return;
    }
    m_button = indexOf(kChoices, code);
}

DesignCode CDesignCodeChooser::ChosenButton() const {
    return m_button >= 0 && m_button < 4 ? kChoices[m_button] : DesignCode::Unknown;
}

DesignCode CDesignCodeChooser::Chosen() const {
    if (!AnnexChosen()) return ChosenButton();
    return m_country >= 0 && m_country < 3 ? kAnnexes[m_country] : DesignCode::Ec2De;
}

void CDesignCodeChooser::ShowChoice() {
    if (!m_page) return;
    if (CWnd* list = m_page->GetDlgItem(m_ids.country))
        list->EnableWindow(AnnexChosen() && offered(DesignCode::Ec2De));
    // Control ids are compared, not positions, so a picture shared by two codes gets the same
    // answer at each of its places. With no button chosen, shown stays 0 and the pictures are all
    // hidden.
    int shown = 0;
    if (m_button >= 0 && m_button < 3) shown = m_ids.pictures[m_button];
    if (AnnexChosen() && m_country >= 0 && m_country < 3) shown = m_ids.annexPictures[m_country];
    for (const int* ids : {m_ids.pictures, m_ids.annexPictures})
        for (int i = 0; i < 3; ++i)
            if (CWnd* picture = ids[i] ? m_page->GetDlgItem(ids[i]) : nullptr)
                picture->ShowWindow(ids[i] == shown ? SW_SHOW : SW_HIDE);
}

bool CDesignCodeChooser::IsButton(int id) const {
    return std::find(std::begin(m_ids.buttons), std::end(m_ids.buttons), id) != std::end(m_ids.buttons);
}
