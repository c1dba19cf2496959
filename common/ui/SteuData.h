#pragma once
// The sketch and control settings of a stairs or corbel position: what the 2D
// and 3D sketches show, their lettering scale, the stored 3D view, the name
// patterns of the sketch pictures and the result sketches offered; stored as
// the element "steu" under "input".
#include <string>
#include <vector>

#include "qvdom/qvdom.h"

class SteuData {
public:
    // The child "norm": code numbers kept for the calculation, -1 = none.
    struct NormCodes {
        int last = -1;
        int beton = -1;
        int stahl = -1;
        int verbund = -1;
        int holz = -1;
        int mauer = -1;
        int geo = -1;
        int grund = -1;
        bool AnySet() const;
    };

    SteuData() = default;  // the reset values, element name "steu"
    SteuData(const SteuData& other) = default;
    // Copies every field but the element name.
    SteuData& operator=(const SteuData& other);
    ~SteuData();

    // The values a new position starts with (the initialisers below); the
    // element name stays.
    void Reset();
    // Reads the child of "input" named m_elementName; nothing when it is
    // missing. Attributes the element lacks take their read defaults, which
    // differ from the reset values for a few switches.
    void ReadData(QVDOMHANDLE input);
    // Finds or adds the child and writes every field. A font scale of zero or
    // less becomes 1 here and in the record. "perspektive3d" is written only
    // when the record holds a view (else removed), the child "norm" only when
    // the record holds a code.
    void WriteData(QVDOMHANDLE input);

    int berart = 0;
    int lastfall = 0;
    int bLastfall3 = 0;
    std::vector<float> perspektive3d;  // view parameters of the 3D control, 4 bytes each in the document
    int bemassung2d = 1, bemassung3d = 1;
    int lasten2d = 1, lasten3d = 1;
    int hlasten2d = 1, hlasten3d = 1;
    int vlasten2d = 1, vlasten3d = 1;
    int zlasten2d = 1, zlasten3d = 1;
    int auflager2d = 1, auflager3d = 1;
    double schriftgrad2d = 1.0, schriftgrad3d = 1.0;  // lettering scale, 1.0 = 100 %
    int skizze2d = 1, skizze3d = 1;                   // put the sketch into the output document
    std::string skizze2d_datei, skizze3d_datei;       // name patterns of the sketch pictures
    int erdreich2d = 1, erdreich3d = 1;
    int grundwasser2d = 1, grundwasser3d = 1;
    int schichten2d = 1, schichten3d = 1;
    int koecherloch2d = 1, koecherloch3d = 1;
    int querschnittsverst2d = 1, querschnittsverst3d = 1;
    int fundtransparent2d = 1, fundtransparent3d = 1;
    int ausgabesw = 0;  // black-and-white output, 0 or 1
    int skizzeresult_geom = 1;
    int skizzeresult_bome = 1;
    int skizzeresult_bewe = 1;
    int skizzeresult_stue = 1;
    int skizzeresult_gebr = 1;
    int skizzeresult_stand = 1;
    int skizzeresult_rova = 1;
    int skizzeresult_spann_kopf = 1;
    int skizzeresult_spann_fuss = 1;
    int skizzeresult_spann_mitte = 1;
    int skizzeresult_schub_kopf = 1;
    int skizzeresult_schub_fuss = 1;
    int skizzeresult_schub_mitte = 1;
    int skizzeresult_druck_kopf = 1;
    int skizzeresult_druck_fuss = 1;
    int skizzeresult_druck_mitte = 1;
    int skizzeresult_druck_zusatz = 1;
    int skizzeresult_norm = 1;
    int skizzeresult_auflast = 1;
    NormCodes norm;
    std::string m_elementName = "steu";
};
