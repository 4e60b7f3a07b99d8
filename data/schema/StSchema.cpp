// The supplier and phrase container: suppliers, the address tree, phrase groups and
// phrases, with their views.
#include "data/Containers.h"

#include "data/schema/SchemaHelpers.h"

namespace orlex::data {

using db::FieldDef;
using db::TagPart;

namespace {

// Describes the st container: tables() supplies the table definitions and stContainer() adds the
// views through the callback given to containerOf. PHMST_V and PHRASE_V form a header and lines
// pair that writes back to its tables, with the lines following the current row of the cursor
// phmst_v. The remaining views send no updates and serve for picking or as a working list.
std::vector<db::TableDef> tables() {
    // The views below refer to these fields by exact, case-sensitive name. Renaming one here
    // without changing the key and parameter names there makes ViewBuilder::build() or the
    // parameter setter throw std::logic_error when the container definition is made.
    return {
        {"SUP",
         {
             FieldDef::C("supno", 10),
             FieldDef::C("supname", 50),
             FieldDef::C("shortname", 10),
             FieldDef::C("tel1", 20),
             FieldDef::C("tel2", 20),
             FieldDef::C("fax1", 20),
             FieldDef::C("fax2", 20),
             FieldDef::C("mobtel", 20),
             FieldDef::C("email", 50),
             FieldDef::C("addresss", 50),
             FieldDef::C("addressc", 50),
             FieldDef::C("addressr", 50),
             FieldDef::C("attention", 20),
             FieldDef::C("attention2", 20),
             FieldDef::C("attention3", 20),
             FieldDef::C("attention4", 20),
             FieldDef::C("president", 20),
             FieldDef::C("payment", 40),
             FieldDef::C("idno", 8),
             FieldDef::N("credit", 10, 0),
             FieldDef::N("debt", 14, 3),
             FieldDef::C("rem", 200),
             FieldDef::N("initdebt", 14, 3),
             FieldDef::C("areano", 10),
             FieldDef::C("salesno", 10),
             FieldDef::N("paytype", 1, 0),
             FieldDef::N("payday", 3, 0),
             FieldDef::N("debtday", 2, 0),
             FieldDef::C("sterm", 60),
             FieldDef::C("shipment", 60),
             FieldDef::C("lcbank", 200),
             FieldDef::C("ttbank", 200),
             FieldDef::C("mainprd", 250),
             FieldDef::C("countryno", 10),
             FieldDef::C("for1", 200),
             FieldDef::C("esupname", 50),
             FieldDef::C("abbrname", 10),
             FieldDef::C("addr1", 30),
             FieldDef::C("addr2", 30),
             FieldDef::C("addr3", 30),
             FieldDef::C("addr4", 30),
             FieldDef::C("curtype", 3),
             FieldDef::D("datadate"),
             FieldDef::C("dts", 12),
         },
         {
             tag("supn", {TagPart::F("supno")}),
             tag("supid", {TagPart::F("idno")}),
         }},
        {"ADDR",
         {
             FieldDef::C("serno", 5),
             FieldDef::C("fatherno", 5),
             FieldDef::C("name", 16),
             FieldDef::C("areano", 3),
             FieldDef::C("type", 4),
         },
         {}},
        {"PHMST",
         {
             FieldDef::C("phmstno", 40),
             FieldDef::I("imaxno"),
             FieldDef::D("datadate"),
         },
         {}},
        {"PHRASE",
         {
             FieldDef::C("phraseno", 20),
             FieldDef::C("phrasename", 60),
             FieldDef::C("phmstno", 40),
             FieldDef::I("pkno"),
         },
         {}},
    };
}

}  // namespace

// PHRASE_V is found again for updates by three fields together, phraseno, phmstno and pkno, so two
// rows with the same phraseno under one group are still told apart by pkno.
db::ContainerDef stContainer() {
    return containerOf("st", tables(), [](const ViewStart& view) -> std::vector<db::ViewDef> {
        // The two filters on a start key differ. SUP_SV uses supno >= :pkeyvalue, so an empty key
        // starts the list at the beginning, while PHRASE_SV uses phraseno = :pkeyvalue, so the key
        // AB finds rows coded AB but not ABC. SUP_SV also leaves its update table empty, whereas
        // ADDR_SV keeps the name addr there and just has updating switched off.
        return {
            // A working list that the address picker empties and refills; nothing reaches the table.
            view("addr", "ADDR_SV").orderBy("serno").marksUpdatable().build(),
            view("sup", "SUP_SV").onlyFields({"supno", "supname"}).fromStartKey("supno").orderBy("supno")
                .namesNoUpdateTable().build(),
            view("phmst", "PHMST_V").orderBy("phmstno").sendsUpdates({"phmstno"}).build(),
            view("phrase", "PHRASE_V").linesOf("phmst_v", "phmstno").orderBy("phrasename")
                .sendsUpdates({"phraseno", "phmstno", "pkno"}).build(),
            view("phrase", "PHRASE_SV").equalToStartKey("phraseno").orderBy("phrasename").build(),
        };
    });
}

}  // namespace orlex::data
