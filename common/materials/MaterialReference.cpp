/*
 * Stores material references in position documents, reads them back, and checks the names
 * positions hold against the material database. Writing fills empty levels from the database and
 * embeds a copy of the material's properties; reading can hand that copy to mateHandler for
 * import. The checks look a name up and either replace it or say why it cannot be used. All of
 * them go through the shared mateHandler, and a material counts as missing when the object it
 * returns has no values.
 */
#include "materials/MaterialReference.h"

#include <algorithm>
#include <vector>

#include "frame/ModuleText.h"
#include "materials/CMateHandler.h"
#include "materials/MaterialChecks.h"

namespace {

// With an empty list the part stays as it was, so a reference can be written with empty levels.
std::string firstOf(const std::vector<std::string>& names, const std::string& otherwise) {
    return names.empty() ? otherwise : names.front();
}

}  // namespace

void DomSetMaterialRef(QVDOMHANDLE parent, const std::string& refName, std::string category,
                       std::string subcategory, std::string object, NormCode norm, const std::string& normText) {
    const std::string normName = norm == kNormGivenByName ? normText : NormCodeToName(norm, 0);
    std::vector<std::string> names;
    // The levels are filled from the top down, because each list is asked for with the names
    // settled above it.
    if (category.empty()) {
        mateHandler.GetCategoryNames(names);
        category = firstOf(names, category);
    }
    if (subcategory.empty()) {
        mateHandler.GetSubcategoryNames(category, names);
        subcategory = firstOf(names, subcategory);
    }
    if (object.empty()) {
        mateHandler.GetObjectNames(category, subcategory, normName, names);
        object = firstOf(names, object);
    }
    // An existing child is reused, so writing again updates the reference instead of adding a
    // second one.
    QVDOMHANDLE ref = QVDOM_FindFirstChild(parent, refName);
    if (!ref) ref = QVDOM_AddChildElement(parent, refName);
    QVDOM_SetString(ref, "kategorie", category);
    QVDOM_SetString(ref, "gruppe", subcategory);
    QVDOM_SetString(ref, "spez", object);
    QVDOM_SetString(ref, "din", normName);
    while (const QVDOMHANDLE old = QVDOM_FindFirstChild(ref, "objekt")) QVDOM_DeleteElement(old);

    // The old copies are already gone here: a material the database does not hold leaves the four
    // names without properties of an earlier material.
    const CMateObj material = mateHandler.GetObject(category, subcategory, normName, object);
    if (material.values.Empty()) return;
    const QVDOMHANDLE embedded = QVDOM_AddChildElement(ref, "objekt");
    material.AppendProperties(embedded);
    QVDOM_SetString(embedded, "Name", object);  // the name after the EC2 steel rewrite
}

void DomGetMaterialRef(QVDOMHANDLE parent, const std::string& refName, std::string* category,
                       std::string* subcategory, std::string* object, std::string* normName, BOOL check) {
    const QVDOMHANDLE ref = QVDOM_FindFirstChild(parent, refName);
    if (!ref) return;
    const std::string cat = QVDOM_GetString(ref, "kategorie");
    const std::string sub = QVDOM_GetString(ref, "gruppe");
    const std::string spez = QVDOM_GetString(ref, "spez");
    const std::string din = QVDOM_GetString(ref, "din");
    if (check) {
        // Without a person at a screen nothing is asked: a question would
        // only be answered by its default and logged.
        const BOOL silent = ScreenDialogue().CanAskQuestions() ? FALSE : TRUE;
        // The import does not change what is returned: the outputs below get the names as read
        // from the reference, whatever comes of it.
        if (const QVDOMHANDLE embedded = QVDOM_FindFirstChild(ref, "objekt"))
            mateHandler.ImportObject(cat, sub, din, embedded, silent, ScreenDialogue());
    }
    if (category) *category = cat;
    if (subcategory) *subcategory = sub;
    if (object) *object = spez;
    if (normName) *normName = din;
}

BOOL ValidateMaterialObjekt(NormCode norm, const std::string& category, const std::string& subcategory,
                            std::string& object) {
    const std::string normName = NormCodeToName(norm, 0);
    if (!mateHandler.GetObject(category, subcategory, normName, object).values.Empty()) return FALSE;
    std::vector<std::string> names;
    if (mateHandler.GetObjectNames(category, subcategory, normName, names) == 0) return FALSE;
    // Takes the first name of the list, where ReplaceMissingMaterialName asks for the level's
    // default.
    object = names.front();
    return TRUE;
}

std::string UnknownMaterialMessage(NormCode norm, const std::string& category, const std::string& subcategory,
                                   const std::string& object, const std::string& entry) {
    constexpr TextPlace kTexts = CommonTexts("MaterialReference");
    const std::string normName = NormCodeToName(norm, 0);
    if (object.empty())
        return TranslateFormat(kTexts, "Für \"%s\" ist kein Material gewählt (%s / %s / %s).", entry, category,
                               subcategory, normName);
    // The look-up gets a copy, since it can rewrite an older EC2 steel name; the message must
    // quote the name as stored.
    std::string name = object;
    if (!mateHandler.GetObject(category, subcategory, normName, name).values.Empty()) return {};
    // A database that is not open, or holds nothing of the level, knows no
    // material: say that, not that this one is missing.
    std::vector<std::string> level;
    // With at least one name in the level this message is empty, and the one below names the
    // missing material.
    if (std::string empty = EmptyMaterialListMessage(mateHandler.GetObjectNames(category, subcategory, normName, level),
                                                     category, subcategory, normName);
        !empty.empty())
        return empty;
    return TranslateFormat(kTexts,
                           "Das Material \"%s\" von \"%s\" ist in der Materialdatenbank unter %s / %s / %s nicht "
                           "vorhanden.",
                           object, entry, category, subcategory, normName);
}

std::vector<std::string> UnknownMaterialMessages(NormCode norm, std::initializer_list<PositionMaterial> materials) {
    // Positions that take no material skip the check of the whole database.
    std::vector<std::string> messages;
    // A damaged database is named before any material is looked up in it.
    if (std::any_of(materials.begin(), materials.end(), [](const PositionMaterial& m) { return m.taken; }))
        if (std::string damaged = MaterialDatabaseMessage(); !damaged.empty()) return {damaged};
    // Equal texts are listed once: two entries on the same empty level give one message, as that
    // text does not name the entry, while two entries with a missing material give one each.
    for (const PositionMaterial& m : materials)
        if (m.taken)
            if (std::string message = UnknownMaterialMessage(norm, m.category, m.group, m.name, m.entry);
                !message.empty() && std::find(messages.begin(), messages.end(), message) == messages.end())
                messages.push_back(std::move(message));
    return messages;
}
