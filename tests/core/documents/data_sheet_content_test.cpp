#include "core/documents/data_sheet_content.h"

#include "core/accessories/burner.h"
#include "core/accessories/hot_water_coil.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace rooftop {
namespace {

constexpr std::array<bool, 4> kFaroven{true, false, false, false};

// A cooling run of a Faroven 78, as the Calculate command leaves the record.
ReportData coolingRecord() {
    ReportData r;
    r.Tipo_calcolo = "Raffreddamento";
    r.Modello = "Faroven 78";
    r.Refrigerante = "R407C";
    r.T_ricircolo = 26.25f; // a half: shows 26.2
    r.Umidita_ricircolo = 47.5f;
    r.Portata_totale = 15800;
    r.Percentuale_esterna = 20;
    r.T_esterna = 35;
    r.Umidita_esterna = 50;
    r.distanza = 10;
    r.Resa_compressori = 170.6f;
    r.Pompaggio = 2;
    r.Assorbimento_comp = 25.5f;
    r.T_uscita_pompata = 14.06f;
    r.Umidita_uscita = 99.82f;
    r.T_max = 41.6f;
    r.T_min = 0;
    r.Pressione_sonora = 58.6f;
    r.Resa_sensibile = 61.27f;
    r.COP = 3.345f;
    r.Potenza_sonora = 88.6f;
    r.Potenza_sonora1 = 86.1f;
    r.Potenza_max = 40.25f;  // a half: shows 40.2
    r.Corrente_max = 72.75f; // a half: shows 72.8
    r.Corrente_spunto = 180;
    r.Lunghezza = 3000;
    r.Larghezza = 2100;
    r.Altezza = 1850;
    r.Peso = 1250.5f;
    r.Opzione_riscaldamento = "pompa";
    return r;
}

ReportData heatingRecord() {
    ReportData r = coolingRecord();
    r.Tipo_calcolo = "Riscaldamento";
    r.T_max = 0;
    r.T_min = -3.7f;
    return r;
}

DataSheetContext context(int languageCode = 2, std::array<bool, 4> series = kFaroven,
                         char separator = ',') {
    DataSheetContext c;
    c.languageCode = languageCode;
    c.seriesInUse = series;
    c.dateText = "05 mar 2024";
    c.decimalSeparator = separator;
    return c;
}

struct Shown {
    const char* control;
    const char* text;
};

void expectShown(const DataSheetPage& page, std::initializer_list<Shown> rows,
                 const std::string& what = "") {
    for (const Shown& row : rows) {
        EXPECT_EQ(page.text(row.control).text, row.text) << what << " " << row.control;
    }
}

std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

TEST(DataSheetLayout, RulesFrameThePageAndPartTheColumns) {
    const DataSheetPage page = newDataSheetPage();
    const std::vector<SheetLine> expected = {
        {120, 120, 11640, 120},   {11640, 120, 11640, 12120}, {120, 12120, 11640, 12120},
        {120, 120, 120, 12120},   {7320, 120, 7320, 1320},    {120, 1320, 11640, 1320},
        {120, 2280, 11640, 2280}, {120, 2880, 11640, 2880},   {5760, 2280, 5760, 12120},
    };
    EXPECT_EQ(page.lines, expected);
    EXPECT_EQ(kSheetPageWidth, 11730);
    EXPECT_EQ(kSheetPageHeight, 12200);
    for (const SheetText& t : page.texts) {
        EXPECT_LE(t.box.left + t.box.width, kSheetPageWidth) << t.control;
        EXPECT_LE(t.box.top + t.box.height, kSheetPageHeight) << t.control;
    }
}

TEST(DataSheetLayout, ElementsStandWhereTheWindowHadThem) {
    struct Case {
        const char* control;
        TwipsRect box;
        SheetFont font;
        SheetAlign align;
    };
    // clang-format off
    const Case cases[] = {
        {"Label29",          {3000, 240, 4215, 945},   SheetFont::Caption, SheetAlign::Centre},
        {"Label1",           {7560, 240, 900, 255},    SheetFont::Caption, SheetAlign::Left},
        // The client's name wraps in the date's size, above the date.
        {"Cliente",          {8460, 240, 3060, 675},   SheetFont::Value,   SheetAlign::Left},
        {"Data",             {8460, 960, 3060, 255},   SheetFont::Value,   SheetAlign::Left},
        {"Modello",          {360, 1560, 10935, 435},  SheetFont::Title,   SheetAlign::Centre},
        {"Label31",          {240, 2520, 4695, 255},   SheetFont::Heading, SheetAlign::Centre},
        {"Label3",           {6600, 2520, 4575, 255},  SheetFont::Heading, SheetAlign::Centre},
        {"Label5",           {345, 3229, 3015, 300},   SheetFont::Caption, SheetAlign::Left},
        {"Refrigerante",     {3720, 3229, 1350, 300},  SheetFont::Value,   SheetAlign::Left},
        {"Label8",           {360, 5381, 3015, 300},   SheetFont::Caption, SheetAlign::Left},
        {"distanza",         {3720, 6996, 1350, 300},  SheetFont::Value,   SheetAlign::Left},
        {"Label17",          {6600, 3000, 3015, 255},  SheetFont::Caption, SheetAlign::Left},
        {"Resa_compressori", {10000, 3000, 1200, 255}, SheetFont::Value,   SheetAlign::Left},
        {"Umidità_uscita",   {10000, 4620, 1200, 255}, SheetFont::Value,   SheetAlign::Left},
        {"Label37",          {10000, 6673, 1200, 255}, SheetFont::Value,   SheetAlign::Left},
        {"Corrente_spunto",  {10000, 7857, 1200, 255}, SheetFont::Value,   SheetAlign::Left},
        {"Lunghezza",        {10005, 8395, 1200, 255}, SheetFont::Value,   SheetAlign::Left},
        {"Peso",             {10005, 9363, 1200, 255}, SheetFont::Value,   SheetAlign::Left},
        {"Label41",          {6600, 9901, 3015, 255},  SheetFont::Caption, SheetAlign::Left},
        {"Label44",          {10005, 9901, 1200, 255}, SheetFont::Value,   SheetAlign::Left},
        {"Label30",          {6600, 10870, 3015, 255}, SheetFont::Caption, SheetAlign::Left},
        {"Label40",          {10005, 11839, 1200, 255}, SheetFont::Value,  SheetAlign::Left},
    };
    // clang-format on
    const DataSheetPage page = newDataSheetPage();
    for (const Case& c : cases) {
        const SheetText& t = page.text(c.control);
        EXPECT_EQ(t.box, c.box) << c.control;
        EXPECT_EQ(t.font, c.font) << c.control;
        EXPECT_EQ(t.align, c.align) << c.control;
    }
    std::set<std::string_view> controls;
    for (const SheetText& t : page.texts) {
        EXPECT_TRUE(controls.insert(t.control).second) << "twice: " << t.control;
    }
    EXPECT_EQ(page.texts.size(), 8u + 2 * 8 + 2 * 18 + 2 * 7);
    EXPECT_THROW(page.text("Label99"), std::out_of_range);

    EXPECT_EQ(page.picture("Image1").box, (TwipsRect{240, 360, 2550, 630}));
    EXPECT_EQ(page.picture("Image1").picture, "logo");
    EXPECT_EQ(page.picture("Picture1").box, (TwipsRect{240, 7560, 354 * 15, 268 * 15}));
    EXPECT_EQ(page.picture("Picture1").picture, "");
}

TEST(DataSheetLayout, FontsOfTheFourRoles) {
    struct Case {
        SheetFont font;
        double size;
        bool bold;
    };
    const Case cases[] = {{SheetFont::Caption, 9, false},
                          {SheetFont::Value, 9, true},
                          {SheetFont::Heading, 12, true},
                          {SheetFont::Title, 14.25, true}};
    for (const Case& c : cases) {
        const FontSpec font = sheetFontSpec(c.font);
        EXPECT_EQ(font.family, "Verdana");
        EXPECT_EQ(font.pointSize, c.size);
        EXPECT_EQ(font.bold, c.bold);
    }
}

TEST(DataSheetLayout, NewPageShowsTheItalianDesignTexts) {
    const DataSheetPage page = newDataSheetPage();
    expectShown(page, {{"Label31", "CONDIZIONI IMPOSTE"},
                       {"Label3", "PRESTAZIONI"},
                       {"Label1", "Cliente"},
                       {"Label2", "Data"},
                       {"Label17", "Resa frigorifera"},
                       {"Label21", "Max temperatura aria esterna"},
                       {"Label18", "Potenza assorbita compr"},
                       {"Resa_compressori", ""},
                       {"Label41", ""},
                       {"Label44", ""},
                       {"Label29", ""}});
    EXPECT_EQ(page.text("Label12").text, "Lunghezza" + blanks(25) + "L");
    EXPECT_EQ(page.text("Label13").text, "Larghezza" + blanks(26) + "B ");
    EXPECT_EQ(page.text("Label14").text, "Altezza" + blanks(31) + "H");
}

TEST(DataSheetFill, CoolingRunInItalian) {
    const DataSheetPage page = dataSheetContent(coolingRecord(), context());
    expectShown(page, {
                          {"Cliente", ""},
                          {"Data", "05 mar 2024"},
                          {"Modello", "Faroven 78"},
                          {"Refrigerante", "R407C"},
                          {"T_ricircolo", "26,2  °C"},
                          {"Umidità_ricircolo", "47,5  %"},
                          {"Portata_totale", "15800  m3/h"},
                          {"Percentuale_esterna", "20  %"},
                          {"T_esterna", "35,0  °C"},
                          {"Umidità_esterna", "50,0  %"},
                          {"distanza", "10  m"},
                          {"Label17", "Resa frigorifera"},
                          {"Resa_compressori", "85,3  kW"},
                          {"Resa_sensibile", "61,3  kW"},
                          {"Assorbimento_comp", "25,5  kW"},
                          {"COP", "3,3"},
                          {"T_uscita_pompata", "14,1  °C"},
                          {"Umidità_uscita", "99,8  %"},
                          {"Label21", "Max temperatura aria esterna"},
                          {"T_max", "41,6  °C"},
                          {"Potenza_sonora", "88,6 dB(A)"},
                          {"Label24", "Pressione sonora a 10 m"},
                          {"Pressione_sonora", "58,6 dB(A)"},
                          {"Label36", "200 Pa"},
                          {"Label37", "150 Pa"},
                          {"Potenza_max", "40,2  kW"},
                          {"Corrente_max", "72,8  A"},
                          {"Corrente_spunto", "180,0  A"},
                          {"Lunghezza", "3000  mm"},
                          {"Larghezza", "2100  mm"},
                          {"Altezza", "1850  mm"},
                          {"Peso", "1250,5  kg"},
                      });
    EXPECT_EQ(page.picture("Picture1").picture, "Faroven");
}

TEST(DataSheetFill, HeatingShowsCapacityPlusPowerTwiceAndItsCop) {
    const DataSheetPage page = dataSheetContent(heatingRecord(), context());
    expectShown(page, {{"Label17", "Resa termica"},
                       {"Label21", "Min temperatura aria esterna"},
                       {"Resa_compressori", "110,8  kW"},
                       {"Resa_sensibile", "110,8  kW"},
                       {"COP", "4,3"},
                       {"T_max", "-3,7  °C"}});
}

TEST(DataSheetFill, ModeWordsDecideTheModeCaptionsWhateverTheLanguage) {
    struct Case {
        const char* mode;
        int languageCode;
        const char* label17;
        const char* label21;
        const char* limit;
    };
    const Case cases[] = {
        {"Raffreddamento", 1, "Resa frigorifera", "Max temperatura aria esterna", "41,6  °C"},
        {"Cooling", 3, "Cooling capacity", "Max temperature external air", "41,6  °C"},
        {"Riscaldamento", 1, "Resa termica", "Min temperatura aria esterna", "-3,7  °C"},
        {"Heating", 3, "Heat capacity", "Min temperature external air", "-3,7  °C"},
    };
    for (const Case& c : cases) {
        ReportData r = coolingRecord();
        r.Tipo_calcolo = c.mode;
        r.T_min = -3.7f;
        const DataSheetPage page = dataSheetContent(r, context(c.languageCode));
        expectShown(page, {{"Label17", c.label17}, {"Label21", c.label21}, {"T_max", c.limit}},
                    c.mode);
    }
}

// What a performance row's value is, whatever the caption beside it says.
enum class Shows {
    CoolingCapacity,
    SensibleCapacity,
    HeatingCapacity,
    SensibleHeatingCapacity,
    AbsorbedPower,
    Cop,
    SupplyTemperature,
    SupplyHumidity,
    HighestOutdoorTemperature,
    LowestOutdoorTemperature,
};

// The names of the quantities on the sheet.
struct QuantityName {
    Shows quantity;
    const char* italian;
    const char* english;
};

// clang-format off
constexpr QuantityName kQuantityNames[] = {
    {Shows::CoolingCapacity,           "Resa frigorifera",             "Cooling capacity"},
    {Shows::SensibleCapacity,          "Resa sensibile",               "Sensible capacity"},
    {Shows::HeatingCapacity,           "Resa termica",                 "Heat capacity"},
    {Shows::SensibleHeatingCapacity,   "Resa termica sensibile",       "Sensible heating capacity"},
    {Shows::AbsorbedPower,             "Potenza assorbita compr",      "Compressor power absorption"},
    {Shows::Cop,                       "COP Compressori",              "COP compressors"},
    {Shows::SupplyTemperature,         "Temperatura aria mandata",     "Temperature of supplied air flow"},
    {Shows::SupplyHumidity,            "Umidità aria di mandata",      "Moisture of supplied air flow"},
    {Shows::HighestOutdoorTemperature, "Max temperatura aria esterna", "Max temperature external air"},
    {Shows::LowestOutdoorTemperature,  "Min temperatura aria esterna", "Min temperature external air"},
};
// clang-format on

std::string quantityName(Shows quantity, bool english) {
    for (const QuantityName& name : kQuantityNames) {
        if (name.quantity == quantity) {
            return english ? name.english : name.italian;
        }
    }
    return "?";
}

TEST(DataSheetCaptions, EveryPerformanceCaptionNamesTheValueBesideIt) {
    struct Row {
        const char* caption;
        const char* value;
        Shows cooling;
        Shows heating;
        const char* coolingValue; // from coolingRecord / heatingRecord
        const char* heatingValue;
    };
    // clang-format off
    const Row rows[] = {
        {"Label17", "Resa_compressori",  Shows::CoolingCapacity,           Shows::HeatingCapacity,          "85,3  kW",  "110,8  kW"},
        {"Label26", "Resa_sensibile",    Shows::SensibleCapacity,          Shows::SensibleHeatingCapacity,  "61,3  kW",  "110,8  kW"},
        {"Label18", "Assorbimento_comp", Shows::AbsorbedPower,             Shows::AbsorbedPower,            "25,5  kW",  "25,5  kW"},
        {"Label25", "COP",               Shows::Cop,                       Shows::Cop,                      "3,3",       "4,3"},
        {"Label19", "T_uscita_pompata",  Shows::SupplyTemperature,         Shows::SupplyTemperature,        "14,1  °C",  "14,1  °C"},
        {"Label20", "Umidità_uscita",    Shows::SupplyHumidity,            Shows::SupplyHumidity,           "99,8  %",   "99,8  %"},
        {"Label21", "T_max",             Shows::HighestOutdoorTemperature, Shows::LowestOutdoorTemperature, "41,6  °C",  "-3,7  °C"},
    };
    // clang-format on
    struct Sheet {
        const char* mode;
        int languageCode;
        bool heating;
    };
    const Sheet sheets[] = {
        {"Raffreddamento", 2, false},
        {"Cooling", 1, false},
        {"Riscaldamento", 2, true},
        {"Heating", 1, true},
    };
    for (const Sheet& sheet : sheets) {
        ReportData r = sheet.heating ? heatingRecord() : coolingRecord();
        r.Tipo_calcolo = sheet.mode;
        const bool english = sheet.languageCode == 1;
        // A window that showed the other mode first must not keep its captions.
        DataSheetPage page = newDataSheetPage();
        ReportData other = sheet.heating ? coolingRecord() : heatingRecord();
        other.Tipo_calcolo = english ? (sheet.heating ? "Cooling" : "Heating")
                                     : (sheet.heating ? "Raffreddamento" : "Riscaldamento");
        fillDataSheet(page, other, context(sheet.languageCode));
        fillDataSheet(page, r, context(sheet.languageCode));
        std::set<std::string> captions;
        for (const Row& row : rows) {
            const Shows quantity = sheet.heating ? row.heating : row.cooling;
            const std::string what = std::string(sheet.mode) + " " + row.caption;
            EXPECT_EQ(page.text(row.caption).text, quantityName(quantity, english)) << what;
            EXPECT_EQ(page.text(row.value).text,
                      sheet.heating ? row.heatingValue : row.coolingValue)
                << what;
            // Two different numbers never share one name.
            EXPECT_TRUE(captions.insert(page.text(row.caption).text).second) << what;
        }
    }
}

TEST(DataSheetFill, GermanKeepsItalianCaptionsButTakesEnglishModeCaptions) {
    ReportData r = coolingRecord();
    r.Tipo_calcolo = "Cooling"; // what a German screen hands over
    const DataSheetPage page = dataSheetContent(r, context(3));
    expectShown(page, {{"Label17", "Cooling capacity"},
                       {"Label21", "Max temperature external air"},
                       {"Label26", "Resa sensibile"},
                       {"Label4", "Temperatura aria ricircolo"},
                       {"Label31", "CONDIZIONI IMPOSTE"},
                       {"Label24", "Pressione sonora a 10 m"}});
}

TEST(DataSheetFill, EnglishOnlyForLanguageCode1) {
    for (const int code : {0, 1, 2, 3, 4, 5, 6}) {
        const DataSheetPage page = dataSheetContent(coolingRecord(), context(code));
        const std::string what = "code " + std::to_string(code);
        if (code == 1) {
            expectShown(page,
                        {{"Label1", "Client"},
                         {"Label2", "Date"},
                         {"Label31", "Input conditions"},
                         {"Label3", "Performance"},
                         {"Label5", "Refrigerant"},
                         {"Label4", "Temperature inside the room"},
                         {"Label8", "Percentage of external air"},
                         {"Label16", "Noise level distance"},
                         {"Label26", "Sensible capacity"},
                         {"Label18", "Compressor power absorption"},
                         {"Label20", "Moisture of supplied air flow"},
                         {"Label23", "Noise sound power"},
                         {"Label24", "Noise sound level at 10 m"},
                         {"Label50", "Supply fan"},
                         {"Label51", "Return fan"},
                         {"Label28", "F.L.I."},
                         {"Label12", "Length"},
                         {"Label14", "Height"},
                         {"Label15", "Weight"}},
                        what);
        } else {
            expectShown(page,
                        {{"Label1", "Cliente"},
                         {"Label31", "CONDIZIONI IMPOSTE"},
                         {"Label4", "Temperatura aria ricircolo"},
                         {"Label26", "Resa sensibile"},
                         {"Label51", "Prevalenza utile ripresa"},
                         {"Label28", "Potenza max assorbita F.L.I."},
                         {"Label24", "Pressione sonora a 10 m"}},
                        what);
        }
        // Values carry no language.
        EXPECT_EQ(page.text("T_ricircolo").text, "26,2  °C") << what;
    }
}

TEST(DataSheetFill, AnOpenWindowKeepsEnglishCaptionsWhenTheLanguageChanges) {
    DataSheetPage page = newDataSheetPage();
    fillDataSheet(page, coolingRecord(), context(1));
    fillDataSheet(page, coolingRecord(), context(2));
    expectShown(
        page, {{"Label4", "Temperature inside the room"}, {"Label24", "Pressione sonora a 10 m"}});
}

TEST(DataSheetFill, DistanceCaptionUsesTheLocaleSeparatorAndNoLeadingBlank) {
    ReportData r = coolingRecord();
    r.distanza = 7.5f;
    EXPECT_EQ(dataSheetContent(r, context(2)).text("Label24").text, "Pressione sonora a 7,5 m");
    EXPECT_EQ(dataSheetContent(r, context(2, kFaroven, '.')).text("Label24").text,
              "Pressione sonora a 7.5 m");
    EXPECT_EQ(dataSheetContent(r, context(1)).text("Label24").text, "Noise sound level at 7,5 m");
    EXPECT_EQ(dataSheetContent(r, context(2)).text("distanza").text, "7,5  m");
}

TEST(DataSheetFill, AnUnknownModeWordLeavesTheModeRowsAsTheyStand) {
    ReportData spanish = coolingRecord();
    spanish.Tipo_calcolo = "Enfriamiento";
    spanish.Resa_compressori = 200;

    // A new window: design texts, and the capacity of the fixed values.
    const DataSheetPage fresh = dataSheetContent(spanish, context(5));
    expectShown(fresh, {{"Label17", "Resa frigorifera"},
                        {"Label21", "Max temperatura aria esterna"},
                        {"Resa_compressori", "100,0  kW"},
                        {"Resa_sensibile", ""},
                        {"COP", ""},
                        {"T_max", ""}});

    // A window that stayed open after a heating fill.
    DataSheetPage page = dataSheetContent(heatingRecord(), context());
    fillDataSheet(page, spanish, context(5));
    expectShown(page, {{"Label17", "Resa termica"},
                       {"Resa_compressori", "100,0  kW"},
                       {"Resa_sensibile", "110,8  kW"},
                       {"COP", "4,3"},
                       {"T_max", "-3,7  °C"}});
}

TEST(DataSheetFill, BurnerLengthensTheUnitByItsSection) {
    struct Case {
        const char* option;
        const char* burner;
        const char* length;
    };
    const Case cases[] = {
        {"bruc", "BSD1", "3500  mm"}, {"bruc", "BSD2", "3700  mm"}, {"bruc", "BSD3", "4000  mm"},
        {"bruc", "BSD4", "4500  mm"}, {"btr", "BSD3", "3000  mm"},  {"pompa", "BSD3", "3000  mm"},
        {"", "BSD3", "3000  mm"},
    };
    for (const Case& c : cases) {
        ReportData r = coolingRecord();
        r.Opzione_riscaldamento = c.option;
        r.burner.Tipo_bruciatore = c.burner;
        r.burnerFor = calculatedUnit(r);
        EXPECT_EQ(dataSheetContent(r, context()).text("Lunghezza").text, c.length)
            << c.option << ' ' << c.burner;
    }
}

TEST(DataSheetFill, BurnerWithoutBurnerModelLeavesTheLength) {
    ReportData r = coolingRecord();
    r.Opzione_riscaldamento = "bruc";
    r.burner.Tipo_bruciatore = "";
    r.burnerFor = calculatedUnit(r);
    EXPECT_EQ(dataSheetContent(r, context()).text("Lunghezza").text, "");

    DataSheetPage page = dataSheetContent(coolingRecord(), context());
    r.Lunghezza = 9999;
    fillDataSheet(page, r, context());
    EXPECT_EQ(page.text("Lunghezza").text, "3000  mm");
    EXPECT_EQ(page.text("Larghezza").text, "2100  mm");
}

struct AccessoryRowControls {
    const char* caption;
    const char* value;
};

constexpr AccessoryRowControls kAccessoryRowControls[] = {
    {"Label41", "Label44"}, {"Label42", "Label45"}, {"Label43", "Label46"}, {"Label30", "Label35"},
    {"Label32", "Label38"}, {"Label33", "Label39"}, {"Label34", "Label40"},
};

ReportData burnerRecord(const char* fuel) {
    ReportData r = heatingRecord();
    r.Opzione_riscaldamento = "bruc";
    r.burner.Tipo_bruciatore = "BSD1";
    r.burner.gas_combustibile = fuel;
    r.burner.Tin = 20;
    r.burner.P_ter_min = 16;
    r.burner.P_ter_max = 52;
    r.burner.consumo_gas_min = 1.6f;
    r.burner.consumo_gas_max = 5.8f;
    r.burner.Tout_min = 24.7f;
    r.burner.Tout_max = 35.3f;
    r.burnerFor = calculatedUnit(r);
    return r;
}

ReportData coilRecord() {
    ReportData r = heatingRecord();
    r.Opzione_riscaldamento = "btr";
    r.hotWaterCoil.Tin = 20;
    r.hotWaterCoil.TinH2O = 70;
    r.hotWaterCoil.ToutH2O = 50;
    r.hotWaterCoil.Resa_batteria_acqua = 48.7f;
    r.hotWaterCoil.T_uscita_batteria = 34.3f;
    r.hotWaterCoil.Umidita_uscita_batteria = 21.6f;
    r.hotWaterCoil.Portata_acqua = 2.4f;
    r.hotWaterCoilFor = calculatedUnit(r);
    return r;
}

TEST(DataSheetAccessoryRows, BurnerRowsByLanguageAndFuel) {
    const DataSheetPage italian = dataSheetContent(burnerRecord("Metano"), context(3));
    expectShown(italian, {{"Label41", "Temp.ingresso aria bruciatore"},
                          {"Label44", "20,0  °C"},
                          {"Label42", "Potenza termica bruciatore min"},
                          {"Label45", "16,0  kW"},
                          {"Label43", "Potenza termica bruciatore max"},
                          {"Label46", "52,0  kW"},
                          {"Label30", "Consumo di metano min"},
                          {"Label35", "1,6  Nm3/h"},
                          {"Label32", "Consumo di metano max"},
                          {"Label38", "5,8  Nm3/h"},
                          {"Label33", "Temp.uscita aria bruciatore min"},
                          {"Label39", "24,7  °C"},
                          {"Label34", "Temp.uscita aria bruciatore max"},
                          {"Label40", "35,3  °C"}});

    const DataSheetPage english = dataSheetContent(burnerRecord("GPL"), context(1));
    expectShown(english, {{"Label41", "Gas burner inlet temperature"},
                          {"Label42", "Min gas burner power"},
                          {"Label43", "Max gas burner power"},
                          {"Label30", "Min LPG consumption"},
                          {"Label32", "Max LPG consumption"},
                          {"Label33", "Min outlet air-temperature gas burner"},
                          {"Label34", "Max outlet air-temperature gas burner"}});

    ReportData oil = burnerRecord("Gasolio");
    oil.burner.consumo_gas_min = 0;
    oil.burner.consumo_gas_max = 0;
    const DataSheetPage gasolio = dataSheetContent(oil, context(2));
    expectShown(gasolio, {{"Label30", "Consumo di gasolio min"},
                          {"Label32", "Consumo di gasolio max"},
                          {"Label35", "0,0  Nm3/h"},
                          {"Label38", "0,0  Nm3/h"}});
    expectShown(dataSheetContent(oil, context(1)),
                {{"Label30", "Min Oil consumption"}, {"Label32", "Max Oil consumption"}});
}

TEST(DataSheetAccessoryRows, AnotherFuelTextLeavesTheConsumptionCaptions) {
    DataSheetPage page = dataSheetContent(burnerRecord("GPL"), context());
    ReportData r = burnerRecord("");
    r.burner.consumo_gas_min = 2;
    fillDataSheet(page, r, context());
    expectShown(page, {{"Label30", "Consumo di GPL min"}, {"Label35", "2,0  Nm3/h"}});
    expectShown(dataSheetContent(r, context()), {{"Label30", ""}, {"Label35", "2,0  Nm3/h"}});
}

TEST(DataSheetAccessoryRows, HotWaterCoilRowsByLanguage) {
    const Shown italian[] = {
        {"Label41", "Temp.ingresso aria in batt."},   {"Label44", "20,0  °C"},
        {"Label42", "Temp.ingresso acqua in batt."},  {"Label45", "70,0  °C"},
        {"Label43", "Temp.uscita acqua in batt."},    {"Label46", "50,0  °C"},
        {"Label30", "Resa batteria acqua calda"},     {"Label35", "48,7  kW"},
        {"Label32", "Temp.uscita aria batteria"},     {"Label38", "34,3  °C"},
        {"Label33", "Umidità uscita  aria batteria"}, {"Label39", "21,6  %"},
        {"Label34", "Portata acqua richiesta"},       {"Label40", "2,4  m3/h"},
    };
    const DataSheetPage page = dataSheetContent(coilRecord(), context(3));
    for (const Shown& row : italian) {
        EXPECT_EQ(page.text(row.control).text, row.text) << row.control;
    }
    expectShown(dataSheetContent(coilRecord(), context(1)),
                {{"Label41", "Inlet coil air temperature"},
                 {"Label42", "Inlet coil water temperature"},
                 {"Label43", "Outlet coil water temperature"},
                 {"Label30", "Heat coil capacity"},
                 {"Label32", "Outlet coil air temperature"},
                 {"Label33", "Outlet coil air moisture"},
                 {"Label34", "Required water flow"},
                 {"Label40", "2,4  m3/h"}});
}

// Figures a window saved for one unit belong to no other: after a change of
// model, refrigerant, mode or air flow the sheet prints no accessory rows, and
// no length for a burner it does not know.
TEST(DataSheetAccessoryRows, FiguresSavedForAnotherUnitAreNotPrinted) {
    const auto otherModel = [](ReportData r) {
        r.Modello = "Faroven 91";
        return r;
    };
    const auto otherRefrigerant = [](ReportData r) {
        r.Refrigerante = "R134a";
        return r;
    };
    const auto otherFlow = [](ReportData r) {
        r.Portata_totale += 100;
        return r;
    };
    const auto otherMode = [](ReportData r) {
        r.Tipo_calcolo = "Raffreddamento";
        return r;
    };
    for (const ReportData& sized : {burnerRecord("Metano"), coilRecord()}) {
        for (const ReportData& r :
             {otherModel(sized), otherRefrigerant(sized), otherFlow(sized), otherMode(sized)}) {
            for (const int language : {1, 2}) {
                // A window that showed this unit's figures before shows none.
                DataSheetPage page = dataSheetContent(sized, context(language));
                fillDataSheet(page, r, context(language));
                for (const AccessoryRowControls& row : kAccessoryRowControls) {
                    EXPECT_EQ(page.text(row.caption).text, "") << row.caption;
                    EXPECT_EQ(page.text(row.value).text, "") << row.value;
                }
                if (r.Opzione_riscaldamento == "bruc") {
                    EXPECT_EQ(page.text("Lunghezza").text, "");
                }
            }
        }
        // The same mode in English is the same unit.
        ReportData english = sized;
        english.Tipo_calcolo = "Heating";
        EXPECT_NE(dataSheetContent(english, context(1)).text("Label35").text, "");
    }
}

TEST(DataSheetAccessoryRows, HeatPumpEmptiesRowsFourToSevenOnly) {
    const DataSheetPage fresh = dataSheetContent(heatingRecord(), context());
    for (const char* control : {"Label41", "Label44", "Label42", "Label45", "Label43", "Label46",
                                "Label30", "Label35", "Label34", "Label40"}) {
        EXPECT_EQ(fresh.text(control).text, "") << control;
    }

    DataSheetPage page = dataSheetContent(coilRecord(), context());
    fillDataSheet(page, heatingRecord(), context());
    expectShown(page, {{"Label41", "Temp.ingresso aria in batt."},
                       {"Label44", "20,0  °C"},
                       {"Label43", "Temp.uscita acqua in batt."},
                       {"Label46", "50,0  °C"},
                       {"Label30", ""},
                       {"Label35", ""},
                       {"Label33", ""},
                       {"Label40", ""}});
}

TEST(DataSheetAccessoryRows, NoHeatingOptionLeavesAllSevenRows) {
    DataSheetPage page = dataSheetContent(burnerRecord("Metano"), context());
    ReportData none = burnerRecord("Metano");
    none.Opzione_riscaldamento = "";
    none.burner.Tin = 99;
    fillDataSheet(page, none, context(1));
    expectShown(page, {{"Label41", "Temp.ingresso aria bruciatore"},
                       {"Label44", "20,0  °C"},
                       {"Label34", "Temp.uscita aria bruciatore max"}});
}

// The record has one inlet air temperature for both accessory windows: the
// sheet shows the one the last save wrote, whichever section it prints.
TEST(DataSheetAccessoryRows, InletTemperatureIsTheOneTheLastSaveWrote) {
    const auto savedBurner = [](const ReportData& r, const char* tin) {
        const BurnerBoxes boxes{"15800", tin, "35", "91", "3,5", "9,1", "26,6", "37,2"};
        return *saveBurner(boxes, r, calculatedUnit(r), 2, ',').report;
    };
    const auto savedCoil = [](const ReportData& r, const char* tin) {
        const HotWaterCoilBoxes boxes{"15800", tin,    "70",   "50", "50",
                                      "48,7",  "34,3", "21,6", "2,4"};
        return *saveHotWaterCoil(boxes, r, CoilSizing{"2R", 50, calculatedUnit(r)}, 2, ',').report;
    };
    const auto shown = [](ReportData r, const char* option, const char* control) {
        r.Opzione_riscaldamento = option;
        return dataSheetContent(r, context()).text(control).text;
    };
    const auto inletShown = [&](const ReportData& r, const char* option) {
        return shown(r, option, "Label44");
    };
    const ReportData burnerThenCoil = savedCoil(savedBurner(heatingRecord(), "20"), "15");
    EXPECT_EQ(inletShown(burnerThenCoil, "bruc"), "15,0  °C");
    EXPECT_EQ(inletShown(burnerThenCoil, "btr"), "15,0  °C");
    const ReportData coilThenBurner = savedBurner(burnerThenCoil, "25");
    EXPECT_EQ(inletShown(coilThenBurner, "bruc"), "25,0  °C");
    EXPECT_EQ(inletShown(coilThenBurner, "btr"), "25,0  °C");
    // The other rows stay each window's own.
    EXPECT_EQ(shown(coilThenBurner, "btr", "Label45"), "70,0  °C");
    EXPECT_EQ(shown(coilThenBurner, "bruc", "Label45"), "35,0  kW");
}

TEST(DataSheetFill, SeriesInUseDecidesReturnFanAndSoundPower) {
    struct Case {
        std::array<bool, 4> marks;
        const char* soundPower;
        const char* returnFan;
    };
    const Case cases[] = {
        {{true, false, false, false}, "88,6 dB(A)", "150 Pa"},
        {{false, false, false, false}, "88,6 dB(A)", "150 Pa"},
        {{false, true, false, false}, "86,1 dB(A)", "  -  "},
        {{false, false, true, false}, "86,1 dB(A)", "  -  "},
        {{false, false, false, true}, "86,1 dB(A)", "  -  "},
        {{true, false, false, true}, "86,1 dB(A)", "  -  "},
    };
    for (const Case& c : cases) {
        const DataSheetPage page = dataSheetContent(coolingRecord(), context(2, c.marks));
        expectShown(page, {{"Potenza_sonora", c.soundPower}, {"Label37", c.returnFan}});
    }
}

TEST(DataSheetFill, PictureOfTheModelsSeries) {
    struct Case {
        const char* model;
        const char* picture;
    };
    const Case cases[] = {{"Faroven 34", "Faroven"},  {"Corvalo 105", "Corvalo"},
                          {"Ustrane 257", "Ustrane"}, {"Bristane 61", "Bristane"},
                          {"Faroven 35", ""},         {"", ""}};
    DataSheetPage page = newDataSheetPage();
    for (const Case& c : cases) {
        ReportData r = coolingRecord();
        r.Modello = c.model;
        fillDataSheet(page, r, context());
        EXPECT_EQ(page.picture("Picture1").picture, c.picture) << c.model;
        EXPECT_EQ(page.text("Modello").text, c.model);
        EXPECT_EQ(page.picture("Image1").picture, "logo");
    }
}

TEST(DataSheetFill, ADivisorOfZeroShowsNoNumberRatherThanNan) {
    ReportData cooling = coolingRecord();
    cooling.Pompaggio = 0;
    ReportData heating = heatingRecord();
    heating.Assorbimento_comp = 0;
    for (const ReportData& r : {cooling, heating, ReportData{}}) {
        const DataSheetPage page = dataSheetContent(r, context());
        for (const SheetText& t : page.texts) {
            EXPECT_EQ(t.text.find("nan"), std::string::npos) << t.control << ": " << t.text;
            EXPECT_EQ(t.text.find("inf"), std::string::npos) << t.control << ": " << t.text;
        }
    }
    EXPECT_EQ(dataSheetContent(cooling, context()).text("Resa_compressori").text, "");
    EXPECT_EQ(dataSheetContent(heating, context()).text("COP").text, "");
    // An empty record prints its zeros as they are.
    expectShown(dataSheetContent(ReportData{}, context()),
                {{"Assorbimento_comp", "0,0  kW"}, {"Peso", "0  kg"}, {"Lunghezza", "0  mm"}});
}

TEST(DataSheetDate, DayMonthAbbreviationAndYear) {
    const std::array<std::string, 12> italian{"gen", "feb", "mar", "apr", "mag", "giu",
                                              "lug", "ago", "set", "ott", "nov", "dic"};
    EXPECT_EQ(sheetDateText(2024, 3, 5, italian), "05 mar 2024");
    EXPECT_EQ(sheetDateText(1999, 12, 31, italian), "31 dic 1999");
    EXPECT_EQ(sheetDateText(2025, 1, 1, italian), "01 gen 2025");
    EXPECT_EQ(sheetDateText(987, 8, 10, italian), "10 ago 0987");
    EXPECT_THROW(sheetDateText(2024, 13, 1, italian), std::out_of_range);
}

TEST(DataSheetScroll, ScrollBarOnlyWhenThePageAndItsMarginDoNotFit) {
    struct Case {
        double innerHeight;
        int value;
        bool visible;
        int maximum;
        int shownValue;
    };
    const Case cases[] = {
        {11000, 0, true, 3000, 0}, {11000, 2500, true, 3000, 2500}, {11000, 5000, true, 3000, 3000},
        {13999.6, 0, true, 0, 0},  {13000.5, 800, true, 1000, 800}, {14000, 700, false, 0, 0},
        {14500, 700, false, 0, 0},
    };
    for (const Case& c : cases) {
        const SheetScroll s = sheetScroll(c.innerHeight, c.value);
        EXPECT_EQ(s.visible, c.visible) << c.innerHeight;
        EXPECT_EQ(s.maximum, c.maximum) << c.innerHeight;
        EXPECT_EQ(s.value, c.shownValue) << c.innerHeight;
        EXPECT_EQ(s.canvasTop, -c.shownValue) << c.innerHeight;
        EXPECT_EQ(s.smallStep, 500);
        EXPECT_EQ(s.largeStep, 1000);
        EXPECT_EQ(s.bar.left, 11700);
        EXPECT_EQ(s.bar.top, 0);
        EXPECT_EQ(s.bar.width, 250);
    }
    EXPECT_EQ(sheetScroll(11000.4, 0).bar.height, 11000);
}

} // namespace
} // namespace rooftop
