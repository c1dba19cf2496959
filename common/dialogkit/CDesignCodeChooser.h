#pragma once
// The design-code chooser of the control-values pages: the radio buttons
// "DIN 1045-1", "DIN EN 1992", "SIA 262" and "DIN EN 1992 / NA" in this
// order in a group box, the list of the countries of the national annex
// below them, and the picture of the chosen code beside them, one over the
// other. A page keeps its own control ids and place and the codes it offers
// (the others stand greyed); it reads and writes its data through the
// chooser's design code, so that every page turns buttons into codes one way.
//
// A code that has no button (DIN 1045, which only older positions hold, or a
// stored number that is no design code) chooses none: the page then keeps
// what the position holds until the person chooses a code.
#include <string>
#include <vector>

#include "helpers/DesignCodes.h"
#include "win/CDialog.h"

class CDesignCodeChooser {
public:
    // The codes of the buttons, in their order on every page; the last is EC2
    // with the national annex of the country chosen in the list.
    static constexpr DesignCode kChoices[4] = {DesignCode::Din1045_1, DesignCode::Ec2, DesignCode::Sia262,
                                               DesignCode::Ec2De};
    // The annexes by the countries of the list: Germany, France, Great Britain.
    static constexpr DesignCode kAnnexes[3] = {DesignCode::Ec2De, DesignCode::Ec2F, DesignCode::Ec2Gb};

    // A page's control ids; a picture id 0: the page has no such picture.
    struct Ids {
        int group = IDC_STATIC;            // the group box
        int buttons[4] = {0, 0, 0, 0};     // in the order of kChoices
        int country = 0;                   // the list of the annex's countries
        int pictures[3] = {0, 0, 0};       // DIN 1045-1, EC2, SIA 262
        int annexPictures[3] = {0, 0, 0};  // EC2 with the annex, by the country of the list
    };
    // Where a page has the chooser, in dialog units: the group box with its
    // caption; the buttons stand in it one below the other, `step` apart and
    // `buttonCx` wide, the list below them; the pictures lie on one place.
    struct Layout {
        std::string caption = "Vorschrift";
        int x = 7, y = 7, cx = 190, cy = 82;
        int step = 14, buttonCx = 90;
        int pictureX = 130, pictureY = 19, pictureCx = 50, pictureCy = 50;
    };

    // The group box, the buttons, the list and the pictures (bitmaps of
    // ui/DesignCodePictures.h), in this order, into a page's template.
    static void AddToTemplate(win::DialogTemplate& t, const Ids& ids, const Layout& at);

    // offered: the codes of kChoices the page designs by; the others' buttons stand greyed.
    explicit CDesignCodeChooser(const Ids& ids, std::vector<DesignCode> offered = {std::begin(kChoices),
                                                                                  std::end(kChoices)});

    // For the page's window: the list filled with the countries (the first
    // is Germany, then France and Great Britain where the page has them) and
    // the buttons of the codes not offered greyed.
    void Attach(CWnd* page, const std::vector<std::string>& countries);
    // The chosen button and the list's index, with the page's data exchange.
    void DoDataExchange(CDataExchange* dx);

    // The button and the country of a code; none for a code without a
    // button. The list keeps its country for a code without an annex.
    void Choose(DesignCode code);
    // The chosen button's code (EC2 with the German annex standing for the
    // annex's button), Unknown when no button is chosen.
    DesignCode ChosenButton() const;
    // The chosen code: the button's, with the annex of the chosen country
    // (the German one when no country is chosen); Unknown when no button is.
    DesignCode Chosen() const;
    // Whether the annex's button is chosen.
    bool AnnexChosen() const { return m_button == 3; }

    // The list enabled exactly while the annex is chosen and offered, and
    // exactly the picture of the chosen code and country shown.
    void ShowChoice();
    // Whether a control id is one of the buttons, or the list.
    bool IsButton(int id) const;
    bool IsCountryList(int id) const { return id == m_ids.country; }
    const Ids& ControlIds() const { return m_ids; }

    int m_button = -1;   // index of the chosen button in kChoices; -1 none
    int m_country = 0;   // index of the chosen country in the list; -1 none

private:
    bool offered(DesignCode code) const;
    Ids m_ids;
    std::vector<DesignCode> m_offered;
    CWnd* m_page = nullptr;
};
