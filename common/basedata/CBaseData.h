#pragma once
// Base of every module's data object: the position document and its common
// frame (header, variable table, calculation document, load combinations and
// takeovers, annotations), the road by which a position is calculated and
// saved, and the results the calculation routine leaves behind. It holds
// no window: the windows of a data object (the output page, the graph
// controls, the plausibility dialog, the general output settings) are the
// dialog kit's (common/dialogkit), which defines the members below that
// take a window or a graph control.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calcdoc/CuVEXSubData.h"
#include "exchange/CLKData.h"
#include "exchange/CLUData.h"
#include "exchange/CVarDef.h"
#include "frame/CCalcDLL.h"
#include "frame/CalcOutcome.h"
#include "frame/OutputDocument.h"
#include "helpers/CDouble.h"
#include "helpers/CQVIParser.h"
#include "helpers/DrawColours.h"
#include "helpers/DesignCodes.h"
#include "qvdom/qvdom.h"

class CPlauCtrlV2;
class CQuorvis2D;
namespace graph2d {
class Canvas;
}
class ReportSnapshot;
class UserDialogue;
class CQuorvis3D;
namespace graph3d {
class Canvas;
}
class CWnd;
class ScratchFolder;


// The 16-byte content digest of an element or a file.
class CFingerPrint {
public:
    CFingerPrint() { m_digest.fill(0); }
    virtual ~CFingerPrint() = default;
    std::array<unsigned char, 16> m_digest;
    bool operator==(const CFingerPrint& o) const { return m_digest == o.m_digest; }
};

class CBaseData : public CuVEXOwner {
public:
    struct CalcResult {
        int calcFinished = 0;
        int checksPassed = 0;
        int noResultElement = 0;
        int cancelled = 0;
        // What the request came to, and why when the position was refused,
        // stopped or failed (the messages the user was shown).
        CalcOutcome outcome = CalcOutcome::Failed;
        std::string reason;
    };

    // One result item read from the position's "result" element: a titled
    // series of numbers with its range and drawing state.
    class CResult {
    public:
        CResult() = default;
        CResult(const CResult& other) { *this = other; }
        CResult& operator=(const CResult& other);

        void ComputeRange();
        void InsertZeroCrossings();
        void Simplify();
        void UpdateRunningRange(float value);
        // Writes the item below the parent under its path.
        void Write(QVDOMHANDLE parent) const;
        // Values per entry of the item's type: 2, 7 or 3.
        int ValuesPerEntry() const;

        std::vector<float> data;
        std::vector<float> marks;
        std::vector<int> poi;
        float minValue = 1e10f;
        float maxValue = -1e10f;
        float minPos = 0;
        float maxPos = 0;
        float offset = 0;
        float scale = 1.0f;
        int bLabelsBelow = 0;
        int bTitleVariant = 0;
        int bShowTitle = 1;
        int bAbsolut = 0;
        int bNodeValues = 0;
        double textAngle = 0;
        double bMirrored = 0;
        int type = 0;
        int defaultValue = 0;
        std::string title;
        std::string path;
        std::string unit;
        int lkNr = -1;
        int resType = -1;
        float memberStart = 0;
        float memberEnd = 0;
        float textHeight = 0;
        int nDigits = 3;
        int nTicks = 5;
        int bFixedTextHeight = 0;
        float memberAngle = 0;
        float originX = 0, originY = 0, axisStartX = 0, axisStartY = 0, axisEndX = 0, axisEndY = 0;
        float runningMin = 0;
        float runningMax = 0;
        double halfTextHeight = 0;
        std::vector<float> work1;
        std::vector<float> work2;
    };

    struct AnnotationEntry {
        AnnotationEntry(int id_, std::string attribute_, std::string value_)
            : id(id_), attribute(std::move(attribute_)), value(std::move(value_)) {}
        int id;
        std::string attribute;
        std::string value;
    };

    // A module record whose result numbers FillTabulatedDefaults fills.
    struct TabulatedDefaults {
        int kind = 0;
        CDouble input;
        int case1 = 0;
        int case2 = 0;
        CDouble results[10];
    };

    CBaseData();
    virtual void UpdateVariables();
    virtual ~CBaseData();
    // The one road of a calculation. Output is refused, with a message, for a
    // position without a file name: the position is calculated without it.
    // What the road has to tell the user, it tells the screen's dialogue
    // (system/UserDialogue.h), in the order it happens.
    // A request that fails or is refused leaves the results and the report
    // as they were; one the routine stops leaves its stop record and no report.
    virtual CalcResult Calculate(BOOL bOutput, BOOL bRedraw);
    // Calculates with output and writes the exports; the outcome of the calculation.
    virtual CalcOutcome SilentCalc();
    // Why the position is not calculated when the calculation document
    // calculated with it (the setting "buVEX") cannot be (a macro that could
    // not be loaded or ended with an error, a text that is no whole RTF, a
    // colour table that does not tell its formulas) or has lines that gave
    // no value in its last formula pass, or when a page that is not empty
    // meets a setting "buVEX" that cannot be read: one line each, then that
    // the position is not calculated; empty otherwise.
    std::string CalculationDocumentErrorsMessage() const;
    // Whether the position's calculation document is calculated with it and
    // printed before its report: the setting "buVEX" on, a page that is not
    // empty, a position that is no page of its own ("uVEX", "HUKT").
    bool CalculatesItsPage() const;
    // Calls the position's calculation routine on the road, with the output
    // flag: the routine the program record names. A module whose data object
    // calculates its own record in this process calls its calculation instead.
    virtual CCalcDLL::CallResult CallCalcRoutine(const std::string& library, const std::string& routine,
                                                 int withOutput);
    // Calculates with output and shows the output document in the viewer
    // (a rich-text viewer box) or says there is none; a look at the
    // position (LookingAtPosition), which writes nothing beside it. The
    // pictures the document takes are drawn for it first
    // (BeforeCreateOutput), so it shows as the position gets it. Defined
    // by the dialog kit (dialogkit/CBaseDataWindows.cpp).
    void ShowOutput(CWnd* viewer);
    // What the output document shows may have changed since this count was
    // other: each document or results read and each calculation that ends
    // calculated counts one. A view of the output document compares it with
    // the count it loaded at.
    unsigned long OutputChanges() const { return m_outputChanges; }
    virtual void OpenOutput();
    virtual void RecalculateAndOpenOutput();
    virtual void ReadResults(QVDOMHANDLE doc);
    virtual void ReadData(QVDOMHANDLE doc);
    virtual void WriteData(QVDOMHANDLE doc);
    // The start of a module's WriteData: the frame written (this class's
    // WriteData) and the "input" element the module writes its own elements
    // into, found where it stands or added; null for a document without root,
    // when nothing is written. What "input" held before: a module whose every
    // key under "input" comes from its record (the corbel, the stairs) has it
    // its elements removed first (Input::Fresh), so that no key it no longer
    // writes stays behind to be read again; what neither the frame nor the
    // module writes (the module names its elements: an attribute or element
    // of another program or version) stays where it stands, and so do the
    // comments. A module that keeps in
    // place what it does not write over (the cross-section refuses to write
    // over two "system" elements and names them; the punching and watertight
    // modules rewrite their "system" whole and leave the rest) writes into it
    // as it stands (Input::AsItStands). Either way the stored file of a
    // position opened and saved is the file as it was.
    enum class Input { Fresh, AsItStands };
    QVDOMHANDLE WriteFrame(QVDOMHANDLE doc, Input input, std::initializer_list<std::string_view> moduleElements = {});
    virtual void Reset();
    virtual void Redraw(int) {}
    virtual void Draw2D(int) {}
    virtual void Draw3D(int) {}
    virtual void ReservedHook1(int) {}
    virtual void ReservedHook2(int) {}
    virtual int ReservedHook3(int, int) { return 0; }
    virtual void DrawResultSketch(CQuorvis2D*, int) {}
    virtual void ReservedHook4(int, int, int, int, int, int, int, int, int) {}
    virtual void ReservedHook5(int) {}
    virtual void ReservedHook6(int, int) {}
    // Before a calculation document is made: by the results page of the
    // stairs and corbel modules, by SilentCalc and by the preview's report
    // (ShowOutput). Empty here.
    virtual void BeforeCreateOutput() {}
    virtual bool CheckInput(std::vector<std::string>& messages, int flag) = 0;
    virtual bool CheckPlausibility(CPlauCtrlV2& list, int) {
        (void)list;
        return true;
    }
    // The input check of a data object that keeps a plausibility list
    // (m_bPlausibilityV2): the list filled by CheckPlausibility and, when it
    // holds an error or a warning, shown for the user to go back to the input
    // (false), to calculate or, cancelling, to do neither (false, cancelled
    // set). messages receives the list's texts. The list and its dialog are
    // windows: such a data object answers with ReviewPlausibilityList
    // (dialogkit/CBaseDataWindows.h). Here, without them, the input is
    // checked as CheckInput checks it.
    virtual bool ReviewPlausibility(std::vector<std::string>& messages, int& cancelled) {
        (void)cancelled;
        return CheckInput(messages, 0);
    }

    // Empties the four header texts and zeroes the header numbers and flags,
    // design code and load-combination code among them.
    void ResetPosInfo();
    int GetStartPage(int defaultPage);
    void SetStartPage(int page);
    std::string GetAnnotation(int id) const;
    void SetAnnotation(int id, const std::string& value);
    void DefineAnnotations(std::vector<AnnotationEntry> entries) { m_annotations = std::move(entries); }
    int ReadAnnotations(QVDOMHANDLE input);
    int WriteAnnotations(QVDOMHANDLE input);
    std::string GetOutputFileName() const;
    std::string GetNormName(int norm) const;
    // The name of the position's design code as the material databases know it.
    std::string GetNormName() const { return GetNormName(m_norm.Number()); }
    // For a template: the design code of the settings' default ("DIN", "EC",
    // "SIA", "ECNA"), as the four arguments give it.
    BOOL ApplyDefaultNorm(DesignCode din, DesignCode ec, DesignCode sia, DesignCode ecna);
    BOOL ApplyDefaultLoadNorm(int din, int ec, int sia, int ecna);
    std::string GetVarTableTitle() const;
    BOOL HasPrefaceContent() const;
    void UpdateColors();
    // Also sets the drawing colours of the sketches: the 3D background, the
    // bolt and the hatch colour.
    static void ReadColorScheme(COLORREF scheme[13]);
    bool FillTabulatedDefaults(TabulatedDefaults& record) const;
    static void CopyVarDefAndUVexElements(QVDOMHANDLE source, QVDOMHANDLE target);

    // Fingerprints
    BOOL IsInputChanged() const;
    BOOL IsOutputChanged() const;
    void InvalidateInputFingerprint();
    void InvalidateOutputFingerprint();
    void StoreInputFingerprint();
    void StoreOutputFingerprint();
    void GetInputFingerprint(CFingerPrint& fp) const;
    void GetOutputFingerprint(CFingerPrint& fp) const;
    void StoreVarTableRtf();

    // Graph controls (see dialogkit/CBaseDataGraphics.h, which defines these
    // four, for the free drawing operations)
    // Restores the previously highlighted object, then highlights this one
    // (object 0 only restores).
    void HighlightGraphElement(graph2d::Canvas* graph, int object, bool filled, COLORREF color);
    // Draws the sketch and saves it as a picture for the output document;
    // returns the picture's bare file name, or "" when flag is 0.
    std::string Save2DPicture(graph2d::Canvas* graph, int flag);
    std::string Save3DPicture(graph3d::Canvas* graph, int flag);
    // The bare file name those two give their picture: the output document's
    // name without its extension, then the tail ("2D.emf", "3D.bmp").
    std::string PictureName(const char* tail) const;
    // Whether a sketch picture of the report may be written to the file;
    // when not (WhyPictureNotWritable), the reason of the first such picture
    // goes into m_reportPictureRefusal and nothing is to be written.
    bool MayWriteReportPicture(const std::string& file);
    // Why a sketch picture could not be written when the report's pictures
    // were last written; empty when each could. A calculation with output
    // refuses while it is set: the report would take the picture of an
    // earlier input. Whatever writes the pictures clears it first.
    std::string m_reportPictureRefusal;
    // Lets save write a sketch picture of the report into path, where it may
    // (MayWriteReportPicture), and checks that it did: a picture is written
    // anew, as a new file in its place, so one missing or still the old file
    // afterwards was not written (a full disk). Such a picture is noted in
    // m_unwrittenPictures.
    void WriteSketchPicture(const std::string& path, const std::function<void(const std::string&)>& save);
    // The pictures of the report that could not be written since
    // BeforeCreateOutput last began (SilentCalc, the results page): the next
    // calculation with output fails naming them, where its report showed a
    // picture "nicht gefunden" and read "fehlerfrei".
    std::vector<std::string> m_unwrittenPictures;

    // What the calculation document asks of its position: the formula
    // parser, the position file, and the imported values of the variable table.
    CQVIParser& GetFormulaParser() override { return m_parser; }
    std::string GetPositionFileName() const override;
    std::vector<ImportedValue> GetImportedValues() const override;
    void AddImportedValue(QVDOMHANDLE importValue) override;
    void RefreshImportedValues() override;
    // Resolves the value from its source position first: a value that cannot
    // be read is not put into the variable table.
    int TakeOverValue(const std::string& varPath, const std::string& varName, std::string& message) override;
    // The editor page's commands on the position.
    void UpdateOwnerVariables() override { UpdateVariables(); }
    void WriteOwnDocument() override { WriteData(m_hDoc); }
    void OpenOwnerOutput() override { OpenOutput(); }

    // Results. An item whose data holds infinity or "not a number" is left
    // out; groups deeper than kMaxResultDepth below the result are not read.
    void ReadResultItem(QVDOMHANDLE element, const std::string& parentPath, int nodeCount, int elemCount);
    static constexpr int kMaxResultDepth = 64;

    std::vector<CResult> m_results;
    int m_nCurResult = -1;
    CVarDef m_varDef;
    CuVEXSubData m_uVEXData;
    CQVIParser m_parser;
    CLKData m_lkData;
    CLUData m_luData;
    int m_bBusy = 0;
    QVDOMHANDLE m_hDoc = 0;
    std::string m_resultMessage;
    std::string m_posDesc;
    int m_bLoadCombinations = 1;
    std::map<QVDOMHANDLE, int> m_startPages;
    std::string m_progName;
    std::string m_moduleName;
    double m_version = 0;
    std::string m_comment;
    std::string m_owner;
    std::string m_creationDate;
    std::string m_lastUser;
    int m_errors = 0;
    int m_materialGroup = 0;
    // The design code the position names ("norm" of "info"), written back as
    // it was read.
    DocumentCode m_norm;
    int m_countryCode = 0;
    int m_lkNorm = 0;
    int m_bIsTemplate = 0;
    bool m_bTesmahof = false;
    COLORREF m_colors[13] = {0x6F5E32, 0x876E3A, 0xA2834B, 0x5A5AA0, 0x4C4C4C, 0x808080, 0xC0C0C0,
                             0x35668A, 0x4585B4, 0x659BC4, 0xFF5A5A, 0x1E5584, 0x11E5584};
    int m_nPage = 1;
    std::string m_freeText;
    bool m_bThickLines = false;
    std::vector<CQuorvis2D*> m_graphs2D;
    std::vector<CQuorvis3D*> m_graphs3D;
    int m_nHighlightId = 0;
    bool m_bHighlightFilled = false;
    COLORREF m_highlightColor = 0;
    std::vector<AnnotationEntry> m_annotations;
    int m_nCurResultItem = -1;
    bool m_bPlausibilityV2 = false;
    // Where what a calculation writes beside the position goes while the
    // position is looked at (LookingAtPosition); made on the first look.
    std::shared_ptr<ScratchFolder> m_lookingFolder;

private:
    unsigned long m_outputChanges = 0;
    QVDOMHANDLE root() const { return QVDOM_GetRootElement(m_hDoc); }
    QVDOMHANDLE info() const { return QVDOM_FindFirstChild(root(), "info"); }
    void storeFingerprint(const char* name, const CFingerPrint& fp);
    CFingerPrint storedFingerprint(const char* name) const;
    // The steps of Calculate, in order; what they have to tell the user,
    // and the list of input faults, they say to the dialogue.
    struct CalcRoad;
    CalcResult calculate(BOOL bOutput, BOOL bRedraw, UserDialogue& dialogue);
    std::string positionRefusal() const;
    std::optional<CalcResult> calculationDocumentRefusal(UserDialogue& dialogue);
    std::optional<CalcResult> settleRoad(BOOL bOutput, CalcRoad& road, UserDialogue& dialogue);
    void checkAndRun(CalcRoad& road, const ReportSnapshot& reportBefore, CalcResult& result, UserDialogue& dialogue);
    void runRoutine(CalcRoad& road, const ReportSnapshot& reportBefore, CalcResult& result, UserDialogue& dialogue);
    void finishRoad(const CalcRoad& road, BOOL bRedraw, bool saveAlways, const CalcResult& result,
                    UserDialogue& dialogue);
    void storeVerdict();
    void saveDocument(UserDialogue& dialogue);
    // One element of the result tree: an item is appended to m_results;
    // true for a group, whose children are read next under path.
    bool readOneResultItem(QVDOMHANDLE element, const std::string& parentPath, int nodeCount, int elemCount,
                           std::string& path);
    // The exported values below the root's "exports" and, when it holds one
    // RTF block, the calculation document below "input".
    void writeExportsAndCalculationDocument(QVDOMHANDLE root, QVDOMHANDLE input);
};

// While it lives, the data object's position is looked at: its results page
// entered, its report shown in the preview. What a calculation then writes
// beside the position file (the report, the sketch pictures the report
// takes, the variable table) goes to a private folder of the data object,
// which keeps the position file's name, so that looking writes nothing
// beside a position. A report beside it that belongs to its input as
// calculated is taken along, so that looking at a calculated position
// calculates nothing anew. Nothing is redirected for a position without a
// file, or where every calculation saves the position ("bSaveAlways").
class LookingAtPosition {
public:
    explicit LookingAtPosition(CBaseData& data);
    ~LookingAtPosition();
    LookingAtPosition(const LookingAtPosition&) = delete;
    LookingAtPosition& operator=(const LookingAtPosition&) = delete;

private:
    QVDOMHANDLE m_doc = 0;
    std::string m_file;  // the position file, named back when the look ends; empty: not redirected
};

// Puts an imported value into the data object's variable table; the caller
// runs UpdateVariables afterwards.
void InsertImportedValue(CBaseData& data, const CImportData::ImpVal& value);

// A colour of the ramp blue, cyan, green, yellow, red (or grey) for a value
// in [min, max] cut into n steps, and its level 0 to 255.
struct RampColor {
    COLORREF color;
    int level;
};
RampColor ColorRamp(double min, double max, int n, double value, BOOL grey);
// Round value ticks for the range, about as many as wanted.
void ComputeValueTicks(double min, double max, int wanted, std::vector<double>& ticks);

// Creates the element chain of a result path ("a\b\c") below the element,
// each level titled by its part; returns the last element.
QVDOMHANDLE GetOrCreateResultPath(QVDOMHANDLE element, const std::string& path);
