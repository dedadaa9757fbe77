// The check-results viewer's tables, result choice, colour scale, legend
// and texts; the loaders are in UVisualizzatoreVerifiche_Famiglie.cpp, the
// scene in UVisualizzatoreVerifiche_Scena.cpp.
#include "checks/view/UVisualizzatoreVerifiche.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <numbers>
#include <set>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/global/UVerificaSLD.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace checks {

// These per-family tables are parallel arrays indexed by the numeric value of TVisVerSelElem.
// Adding or moving a family means changing NomiFamiglie, NomiFamiglieSing, BaseIdFamiglie,
// TipoElemVisualizza and SuffissiFamiglie together, or names, ids and files stop matching.
const std::array<const char*, NumFamiglieVisVer> NomiFamiglie = {
    "Travi", "Pilastri", "Pareti", "Platee", "Solai", "Balconi", "Plinti", "Pali", "Nodi Strutturali",
    "Tamponamenti", "Volte"};
// TestiElementoVisVer heads an element's texts with this singular form and its number, as in
// "Pilastro 12".
const std::array<const char*, NumFamiglieVisVer> NomiFamiglieSing = {
    "Trave", "Pilastro", "Parete", "Platea", "Solaio", "Balcone", "Plinto", "Palo", "Nodo Strutturale",
    "Tamponamento", "Volta"};
// Balconies take 400000 and floors 500000, although floors come first.
const std::array<int32_t, NumFamiglieVisVer> BaseIdFamiglie = {0,      100000, 200000, 300000, 500000, 400000,
                                                               600000, 700000, 800000, 900000, 1000000};
// Plinti and Pali share code 4, so this code alone does not tell the family; keep the
// TVisVerSelElem value beside it where that matters.
const std::array<uint8_t, NumFamiglieVisVer> TipoElemVisualizza = {1, 0, 6, 7, 3, 5, 4, 4, 11, 10, 8};
// Plinti and Pali both map to ".Plinti", so a suffix cannot be turned back into one family.
const std::array<const char*, NumFamiglieVisVer> SuffissiFamiglie = {
    ".Campate", ".Colonne", ".Pareti", ".Platee", ".SolaiTC", ".Balconi", ".Plinti", ".Plinti", ".NodiStru",
    ".Tamponamenti", ".volte"};

// Gives the Italian phrase, preposition included, for the family a results file belongs to, so
// that TestoErroreVisVer can append it straight after "risultati delle verifiche ". The comparison
// is case-sensitive and looks at the end of the name.
std::string FamigliaFileVisVer(const std::string& file)
{
    // Longest first: ".Campate2" is the spans' as ".Campate" is.
    static const std::pair<const char*, const char*> famiglie[] = {
        {".Pareti_RisVer", "delle pareti"}, {".Tamponamenti", "dei tamponamenti"},
        {".VerificaSLD", "degli spostamenti"}, {".Campate2", "delle travi"},
        {".NodiStru", "dei nodi strutturali"}, {".Campate", "delle travi"},
        {".Colonne", "dei pilastri"}, {".SolaiTC", "dei solai"},
        {".Balconi", "dei balconi"}, {".Platee", "delle platee"},
        {".Pareti", "delle pareti"}, {".Plinti", "dei plinti"},
        {".volte", "delle volte"}, {".archi", "degli archi"},
    };
    for (const auto& [suffisso, nome] : famiglie) {
        const std::string s = suffisso;
        // The length test must come first: with a name shorter than the suffix the unsigned
        // subtraction would wrap and compare would throw out_of_range.
        if (file.size() >= s.size() && file.compare(file.size() - s.size(), s.size(), s) == 0)
            return nome;
    }
    // The element drifts of the drift checks (".VerificaSLO2", ".VerificaSLEr3", ...).
    const auto k = file.rfind(".Verifica");
    // The search for "/" after the match makes sure that ".Verifica" sits in the file name and not
    // in the name of a folder above it.
    if (k != std::string::npos && file.find('/', k) == std::string::npos)
        return "degli spostamenti";
    // An empty result means that no family is recognised; TestoErroreVisVer then speaks of the
    // project's working data instead.
    return {};
}

// Rewrites an error message so that the user reads about results and not about working files. With
// base "/p/casa", the text: leggere il file "casa.Colonne" becomes: leggere i risultati delle
// verifiche dei pilastri. Quoted names that do not start with the base's file name are left as
// they are.
std::string TestoErroreVisVer(const std::string& errore, const std::string& base)
{
    // A quoted name or path whose file name starts with the working base's:
    // the results of its family, or the project's working data.
    const std::string radice = std::filesystem::path(base).filename().string();
    std::string t = errore;
    // The offset da moves past each quoted piece already handled, so the scan goes forward and
    // ends at the first missing or unpaired quote; whatever follows stays unchanged.
    for (std::size_t da = 0;;) {
        const std::size_t a = t.find('"', da);
        if (a == std::string::npos)
            break;
        const std::size_t b = t.find('"', a + 1);
        if (b == std::string::npos)
            break;
        const std::string nome = std::filesystem::path(t.substr(a + 1, b - a - 1)).filename().string();
        // An empty root has to be excluded by hand, because every string starts with the empty
        // string and every quoted name would then be replaced.
        if (radice.empty() || nome.rfind(radice, 0) != 0) {
            // Resuming after the closing quote keeps the quotes paired; otherwise this closing
            // quote would be taken as the opening of the next name.
            da = b + 1;
            continue;
        }
        const std::string fam = FamigliaFileVisVer(nome);
        std::string al = fam.empty() ? "dati di lavoro del progetto" : "risultati delle verifiche " + fam;
        // The words before the name take the plural of what it becomes:
        // "del file X" -> "dei risultati ...", "il file X" -> "i risultati ...".
        std::size_t inizio = a;
        static const std::pair<const char*, const char*> articoli[] = {
            {"del file ", "dei "}, {"il file ", "i "}, {"sul file ", "sui "}, {"nel file ", "nei "},
            {"dal file ", "dai "}, {"di ", "dei "},
        };
        for (const auto& [prima, dopo] : articoli) {
            const std::string p = prima;
            // Only words that stand directly before the quote are absorbed. The size test protects
            // the subtraction when the quote is near the start of the message.
            if (inizio >= p.size() && t.compare(inizio - p.size(), p.size(), p) == 0) {
                inizio -= p.size();
                // The new preposition goes in front of the phrase and the start moves back over
                // the old words, so the replacement below removes both the words and the quoted
                // name in one step.
                al = dopo + al;
                break;
            }
        }
        t.replace(inizio, b - inizio + 1, al);
        // After the replacement b no longer points at the closing quote, so the next position is
        // worked out from the inserted text, which is thereby not scanned again.
        da = inizio + al.size();
    }
    return t;
}

// Packs family and number into one id that DecodificaNumElem splits again: floor 12 becomes
// 500012. The round trip holds for numbers from 0 to 99999; a larger one would run into the next
// block, so beam 100000 would read back as column 0. Vaults have the last block and no such upper
// bound.
int32_t IdElementoVisVer(TVisVerSelElem f, int32_t num) { return BaseIdFamiglie[static_cast<std::size_t>(f)] + num; }

// Inverse of IdElementoVisVer. Both outputs are set on every path; a negative id comes back as
// beam 0, so a caller that must tell "no element" from a beam has to test the id beforehand.
void DecodificaNumElem(int32_t id, TVisVerSelElem& f, int32_t& num)
{
    if (id < 0) {
        f = TVisVerSelElem::SelElem_Travi;
        num = 0;
        return;
    }
    if (id < 100000) {
        f = TVisVerSelElem::SelElem_Travi;
        num = id;
        return;
    }
    // Vaults are taken out before the block arithmetic because their range is open upwards: id
    // 1100000 would give base 1100000, which is not in the table, while here it is vault 100000.
    if (id >= 1000000) {
        f = TVisVerSelElem::SelElem_Volte;
        num = id - 1000000;
        return;
    }
    // Integer division drops the part within the block: 523417 gives base 500000, found at index 4
    // (floors), and number 23417. The table has to be searched, since the index is not the base
    // divided by 100000 for floors and balconies.
    const int32_t base = id / 100000 * 100000;
    for (int k = 0; k < NumFamiglieVisVer; ++k)
        if (BaseIdFamiglie[static_cast<std::size_t>(k)] == base) {
            f = static_cast<TVisVerSelElem>(k);
            num = id - base;
            return;
        }
    f = TVisVerSelElem::SelElem_Travi;
    num = 0;
}

namespace {
// A unit cell holding this marker says that the result does not exist for that material. An empty
// string is different: the result exists and has no unit.
constexpr const char* UmNoVisVer = UmNonEsiste;
}

// Indexed by the TVisVerifiche value, so the row order must follow the enum. The columns are the
// description, the units for materials 0, 1 and 2, whether the result is a safety ratio, and the
// number format. CreaElencoVerifiche names rows by plain number, so an inserted row shifts those
// lists as well. Width and decimals in the format must be one digit each, because
// AggiornaScalaColori reads the decimals at a fixed position.
const std::array<TDescrVisVerifica, NumVisVerifiche> DescrVisVerifiche = {{
    {"Esito Verifiche", "", "", "", false, "%8.2f"}, // 0 Vis_Esito_Verifiche
    {"Area Ferri", "[cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 1 Vis_Area_Ferri
    {"Densità Ferri", "[%]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 2 Vis_Densita_Ferri
    {"Passo Staffe Min", "[cm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 3 Vis_Passo_Staffe_Min
    {"Passo Staffe Max", "[cm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 4 Vis_Passo_Staffe_Max
    {"Gerarchia Resistenze Dir. X", "[]", "[]", UmNoVisVer, false, "%8.2f"}, // 5 Vis_GR_Dir_X
    {"Gerarchia Resistenze Dir. Y", "[]", "[]", UmNoVisVer, false, "%8.2f"}, // 6 Vis_GR_Dir_Y
    {"Spo. Rel. X", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 7 Vis_SLDx
    {"Spo. Rel. Y", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 8 Vis_SLDy
    {"SLEr X", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 9 Vis_SLErx
    {"SLEr Y", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 10 Vis_SLEry
    {"SLEf X", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 11 Vis_SLEfx
    {"SLEf Y", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 12 Vis_SLEfy
    {"SLEq X", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 13 Vis_SLEqx
    {"SLEq Y", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 14 Vis_SLEqy
    {"Mart X+", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 15 Vis_MartXp
    {"Mart X-", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 16 Vis_MartXm
    {"Mart Y+", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 17 Vis_MartYp
    {"Mart Y-", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 18 Vis_MartYm
    {"Esito", "", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 19 Vis_SLDpgaEsito
    {"Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 20 Vis_SLDpgaCoef
    {"Lambda", "", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 21 Vis_SLDpgaLamda
    {"Esito", "", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 22 Vis_SLOpgaEsito
    {"Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 23 Vis_SLOpgaCoef
    {"Lambda", "", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 24 Vis_SLOpgaLamda
    {"SLO X", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 25 Vis_SLOx
    {"SLO Y", "[cm]", "[cm]", "[cm]", false, "%8.4f"}, // 26 Vis_SLOy
    {"Pre-Fle Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 27 Vis_SLD_Pre_Fle_Coef_Sic
    {"Taglio Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 28 Vis_SLD_Taglio_Coef_Sic
    {"Taglio Val", "[daN]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 29 Vis_SLD_Taglio_Val
    {"Esito Verifiche", "", "", "", false, "%8.2f"}, // 30 Vis_SLU_Esito_Verifiche
    {"Pre-Fle Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 31 Vis_SLU_Pre_Fle_Coef_Sic
    {"Taglio Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 32 Vis_SLU_Taglio_Coef_Sic
    {"Taglio Val", "[daN]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 33 Vis_SLU_Taglio_Val
    {"Torsione Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 34 Vis_SLU_Torsione_Coef_Sic
    {"Torsione Val", "[daNm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 35 Vis_SLU_Torsione_Val
    {"Stabilità Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 36 Vis_SLU_Stabilita_Coef_Sic
    {"Stabilità Val", "lambda", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 37 Vis_SLU_Stabilita_Val
    {"Tensioni CLS Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 38 Vis_SLU_Tensioni_CLS_Coef_Sic
    {"Tensioni CLS Val", "[daN/cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 39 Vis_SLU_Tensioni_CLS_Val
    {"Tensioni di Taglio Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 40 Vis_SLU_Tens_Taglio_Coef_Sic
    {"Tensioni di Taglio Val", "[daN/cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 41 Vis_SLU_Tens_Taglio_Val
    {"Tensioni terreno Val A1", "[daN/cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 42 Vis_SLU_Tensioni_sul_terreno_Val
    {"Tensioni terreno Val A2", "[daN/cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 43 Vis_SLU_Tensioni_sul_terreno_Val_A2
    {"Tensioni terreno Coef. Sic. A1", "[daN/cm²]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 44 Vis_SLU_Tensioni_sul_terreno_Coef_Sic
    {"Tensioni terreno Coef. Sic. A2", "[daN/cm²]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 45 Vis_SLU_Tensioni_sul_terreno_Coef_Sic_A2
    {"Cedimenti massimi", "[cm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 46 Vis_SLU_Cedimenti_Massimi
    {"Cedimenti minimi", "[cm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 47 Vis_SLU_Cedimenti_Minimi
    {"Cedimenti differenza", "[cm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 48 Vis_SLU_Cedimenti_Differenza
    {"Esito Verifiche", "", "", "", false, "%8.2f"}, // 49 Vis_SLC_Esito_Verifiche
    {"Pre-Fle Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 50 Vis_SLC_Pre_Fle_Coef_Sic
    {"Taglio Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 51 Vis_SLC_Taglio_Coef_Sic
    {"Taglio Val", "[daN]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 52 Vis_SLC_Taglio_Val
    {"Tensioni terreno Val A1", "[daN/cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 53 Vis_SLC_Tensioni_sul_terreno_Val
    {"Tensioni terreno Val A2", "[daN/cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 54 Vis_SLC_Tensioni_sul_terreno_Val_A2
    {"Tensioni terreno Coef. Sic. A1", "[daN/cm²]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 55 Vis_SLC_Tensioni_sul_terreno_Coef_Sic
    {"Tensioni terreno Coef. Sic. A2", "[daN/cm²]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 56 Vis_SLC_Tensioni_sul_terreno_Coef_Sic_A2
    {"Capacità di deformazione", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 57 Vis_SLV_DefCap_Coef_Sic
    {"Nodo al piede", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 58 Vis_SLV_NodoPiede_Coef_Sic
    {"Lambda", "", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 59 Vis_SLV_pgaLamda
    {"Capacità di deformazione", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 60 Vis_SLC_DefCap_Coef_Sic
    {"Nodo al piede", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 61 Vis_SLC_NodoPiede_Coef_Sic
    {"Lambda", "", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 62 Vis_SLC_pgaLamda
    {"Esito Verifiche", "", "", "", false, "%8.2f"}, // 63 Vis_SLE_Esito_Verifiche
    {"Tensioni Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 64 Vis_SLE_Tensioni_Coef_Sic
    {"Tensioni CLS", "[daN/cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 65 Vis_SLE_Tensioni_CLS
    {"Tensioni Acciaio", "[daN/cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 66 Vis_SLE_Tensioni_Acciaio
    {"Fessurazione Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 67 Vis_SLE_Fessurazione_Coef_Sic
    {"Fessurazione Wk", "[mm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 68 Vis_SLE_Fessurazione_Wk
    {"Deformabilità Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 69 Vis_SLE_Deformabilita_Coef_Sic
    {"Deformabilità Val", "[F/L]", UmNoVisVer, UmNoVisVer, false, "%8.4f"}, // 70 Vis_SLE_Deformabilita_Val
    {"Tensioni sul terreno", "[daN/cm²]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 71 Vis_SLE_Tensioni_sul_terreno
    {"Cedimenti massimi", "[cm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 72 Vis_SLE_Cedimenti_Massimi
    {"Cedimenti minimi", "[cm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 73 Vis_SLE_Cedimenti_Minimi
    {"Cedimenti differenza", "[cm]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 74 Vis_SLE_Cedimenti_Differenza
    {"Resistenza Coef. Sic.", UmNoVisVer, "[S]", UmNoVisVer, true, "%8.2f"}, // 75 Vis_Acc_Resistenza_Coef_Sic
    {"Stabilità Coef. Sic.", UmNoVisVer, "[S]", UmNoVisVer, true, "%8.2f"}, // 76 Vis_Acc_Stabilita_Coef_Sic
    {"Deformabilità Coef. Sic.", UmNoVisVer, "[S]", UmNoVisVer, true, "%8.2f"}, // 77 Vis_Acc_Deformabilita_Coef_Sic
    {"Resistenza Normale Coef. Sic.", UmNoVisVer, UmNoVisVer, "[S]", true, "%8.2f"}, // 78 Vis_Leg_Resistenza_Normale_Coef_Sic
    {"Resistenza Tangenziale Coef. Sic.", UmNoVisVer, UmNoVisVer, "[S]", true, "%8.2f"}, // 79 Vis_Leg_Resistenza_Tangenziale_Coef_Sic
    {"Instabilità Coef. Sic.", UmNoVisVer, UmNoVisVer, "[S]", true, "%8.2f"}, // 80 Vis_Leg_Instabilita_Coef_Sic
    {"Svergolamento Coef. Sic.", UmNoVisVer, UmNoVisVer, "[S]", true, "%8.2f"}, // 81 Vis_Leg_Svergolamento_Coef_Sic
    {"Deformabilità Coef. Sic.", UmNoVisVer, UmNoVisVer, "[S]", true, "%8.2f"}, // 82 Vis_Leg_Deformabilita_Coef_Sic
    {"Fragili/Duttili", "", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 83 Vis_Pga_Fragili_Duttili
    {"fattore di struttura aste C.A.(Q)", "", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 84 Vis_Pga_Q
    {"Classe acciaio", UmNoVisVer, "", UmNoVisVer, false, "%8.0f"}, // 85 Vis_Acc_Classe
    {"Controllo armatura travi", "", "", "", false, "%8.0f"}, // 86 Vis_VerDiamTra
    {"Esito Verifiche", "", "", "", false, "%8.2f"}, // 87 Vis_SLDres_Esito_Verifiche
    {"Pre-Fle Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 88 Vis_SLDres_Pre_Fle_Coef_Sic
    {"Taglio Coef. Sic.", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 89 Vis_SLDres_Taglio_Coef_Sic
    {"Taglio Val", "[daN]", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 90 Vis_SLDres_Taglio_Val
    {"Nodo al piede", "[S]", UmNoVisVer, UmNoVisVer, true, "%8.2f"}, // 91 Vis_SLDres_NodoPiede_Coef_Sic
    {"Lambda", "", UmNoVisVer, UmNoVisVer, false, "%8.2f"}, // 92 Vis_SLDres_pgaLamda
}};

// Tells the pass/fail results from the measured ones. They skip the value scan in
// AggiornaScalaColori, take their colour from ColoreEsito and get an empty legend, so a new
// outcome row must be added here too.
bool VerificaEsito(TVisVerifiche v)
{
    switch (v) {
    case Vis_Esito_Verifiche: case Vis_SLDpgaEsito: case Vis_SLOpgaEsito: case Vis_SLU_Esito_Verifiche:
    case Vis_SLC_Esito_Verifiche: case Vis_SLE_Esito_Verifiche: case Vis_VerDiamTra:
    case Vis_SLDres_Esito_Verifiche: return true;
    default: return false;
    }
}

// These multipliers use the reversed colour ramp in AggiornaScalaColori, which puts red on the
// lowest values and not on the highest.
bool VerificaLambda(TVisVerifiche v)
{
    return v == Vis_SLDpgaLamda || v == Vis_SLOpgaLamda || v == Vis_SLV_pgaLamda || v == Vis_SLC_pgaLamda ||
           v == Vis_SLDres_pgaLamda;
}

// Besides giving the unit, this decides which results a material has: CreaElencoVerifiche drops
// each result for which UmNonEsiste comes back. Blanking a unit in the table is therefore harmless
// to the lists, while setting the marker removes the entry.
const char* UnitaVerifica(TVisVerifiche v, int materiale)
{
    const auto& d = DescrVisVerifiche[v];
    switch (materiale) {
    case 0: return d.UmCA;
    case 1: return d.UmAcc;
    case 2: return d.UmLeg;
    case MaterialeMuraturaVisVer:
        // What the masonry wall records hold: the outcome, the in-plane
        // compression-bending and shear ratios and the shear (NTC 2018
        // §7.8.2.2), at each limit state checked, the drifts (§7.3.6.1) and
        // the assessment's PGA multipliers; their units are the concrete
        // ones.
        switch (v) {
        // This list works as a whitelist: a result not named here disappears from the masonry
        // lists even when CreaElencoVerifiche asks for it. A new masonry result needs both its
        // table row and a case here.
        case Vis_Esito_Verifiche:
        case Vis_SLDx:
        case Vis_SLDy:
        case Vis_SLOx:
        case Vis_SLOy:
        case Vis_SLD_Pre_Fle_Coef_Sic:
        case Vis_SLU_Esito_Verifiche:
        case Vis_SLU_Pre_Fle_Coef_Sic:
        case Vis_SLU_Taglio_Coef_Sic:
        case Vis_SLU_Taglio_Val:
        case Vis_SLC_Esito_Verifiche:
        case Vis_SLC_Pre_Fle_Coef_Sic:
        case Vis_SLC_Taglio_Coef_Sic:
        case Vis_SLC_Taglio_Val:
        case Vis_SLDres_Esito_Verifiche:
        case Vis_SLDres_Pre_Fle_Coef_Sic:
        case Vis_SLDres_Taglio_Coef_Sic:
        case Vis_SLDres_Taglio_Val:
        case Vis_SLV_pgaLamda:
        case Vis_SLC_pgaLamda:
        case Vis_SLDres_pgaLamda:
        case Vis_Pga_Fragili_Duttili: return d.UmCA;
        default: return UmNonEsiste;
        }
    default: return d.Descr;
    }
}

// Reads width and decimals out of the printf-style format and lets fmt do the writing. With
// "%8.2f" the value 3.14159 becomes "3.14" preceded by four blanks; LegendaVisVer strips that
// padding, TestiElementoVisVer keeps it.
std::string FormattaValoreVisVer(const char* formato, double v)
{
    // "%<width>.<decimals>f": the program writes "." whatever the locale.
    int larghezza = 0, decimali = 2;
    // When the format does not parse, the first number may already have been overwritten, so both
    // are put back: no minimum width and two decimals.
    if (std::sscanf(formato, "%%%d.%df", &larghezza, &decimali) != 2)
        larghezza = 0, decimali = 2;
    // Infinite and undefined values get fixed upper-case words, right-aligned to the same width as
    // numbers. A NaN fails both comparisons and so ends up as "NAN".
    if (!std::isfinite(v))
        return fmt::format("{:>{}}", v > 0 ? "INF" : v < 0 ? "-INF" : "NAN", larghezza);
    return fmt::format("{:{}.{}f}", v, larghezza, decimali);
}

// ---------------------------------------------------------------------------
// Model state.

TStatoVisVerifiche TStatoVisVerifiche::DaModello(const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche& p)
{
    // Only what the model and the preferences hold is filled in here. The PGA texts, the
    // SwitchSLO, SwitchSLC and SwitchSLDRes flags, LimiteGerarchia and SogliaQ keep their initial
    // values, and the lists and the colour scale depend on them, so they must be set before those
    // are built.
    TStatoVisVerifiche s;
    const auto dm = checkdata::DatiModelloVerifiche(m);
    s.Intervento = static_cast<int>(m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento);
    s.Normativa = dm.Normativa;
    s.MetodoVerifica = dm.MetodoVerifica;
    s.ClasseUso = dm.ClasseUso;
    // Whether displacement checks are due depends on the seismic zone as well as on the
    // preferences; without them CreaElencoTipiVerifica offers neither group 1 nor group 5.
    s.SpostamentiRichiesti = checkdata::VerificheSpostamentiRichieste(p, m.DatiGenModello.zonaSismicaPerCalcolo());
    s.SldTipoVerifica = p.Sld.TipoVerifica;
    s.SldEseguiVerifica = p.Sld.EseguiVerifica;
    // The damage-limit resistance the check run makes whatever the
    // preferences say (use classes III and IV under the 2018 code): its
    // results are in the records, so in the list.
    s.SldEseguiResistenza = p.Sld.EseguiResistenza ||
                            (dm.Normativa == vantor::TNormativa::DM2018 && dm.ClasseUso >= 3 && dm.ZonaSismica);
    s.SldEseguiVerificaR = p.Sld.EseguiVerificaR;
    s.SldEseguiVerificaF = p.Sld.EseguiVerificaF;
    s.SldEseguiVerificaQ = p.Sld.EseguiVerificaQ;
    s.Martellamento = p.Varie.Esegui_Martellamento;
    // The four sides are copied in order, and CreaElencoVerifiche adds the side index to 15 to get
    // Vis_MartXp, Vis_MartXm, Vis_MartYp and Vis_MartYm; the order here must stay that of the
    // enum.
    for (int k = 0; k < 4; ++k)
        s.LatiMartellamento[static_cast<std::size_t>(k)] = p.Varie.DatiMartel.E[k].V0;
    s.GerarchiaProgetta = p.Varie.Gerarchia_Resistenze_Progetta;
    s.GerarchiaVerifica = p.Varie.Gerarchia_Resistenze_Verifica;
    s.VerDiamTravi = p.VerDiamTravi;
    s.VerificaCedimenti = p.Varie.Esegui_Verifica_cedimenti;
    return s;
}

// ---------------------------------------------------------------------------
// Result choice.

namespace {

// Appends one entry to the list of groups. With a PGA text the label is padded to ten characters
// so that the brackets line up in a fixed-width font: "SLV" gets seven blanks before "( PGA =
// ...".
void AggiungiTipoVerificaVisVer(std::vector<TGruppoVisVer>& l, uint8_t codice, std::string testo, const std::string& pga)
{
    // The length is tested before the resize because resize would cut a longer label down to ten
    // characters.
    if (!pga.empty()) {
        if (testo.size() < 10)
            testo.resize(10, ' ');
        testo += "( PGA = " + pga + " )";
    }
    l.push_back({codice, std::move(testo)});
}

} // namespace

// Builds the groups the user can choose from. The code stored in each entry, not its position, is
// what CreaElencoVerifiche expects as gruppo: code 5, for instance, comes right after code 1 and
// before code 2.
std::vector<TGruppoVisVer> CreaElencoTipiVerifica(const TStatoVisVerifiche& s, int materiale)
{
    std::vector<TGruppoVisVer> l;
    AggiungiTipoVerificaVisVer(l, 0, "Varie", "");
    const bool val = s.Valutazione();
    const bool dm = s.Normativa == vantor::TNormativa::DM2008 || s.Normativa == vantor::TNormativa::DM2018;
    const auto& pga = s.TestiPGA;
    // PGA texts by group: t[0] goes to code 2, t[1] to code 1, t[2] to code 4, t[3] to code 5 and
    // t[4] to code 6. A slot left empty gives a plain label.
    std::array<std::string, 5> t;
    if (s.Intervento == 1 || s.Intervento == 2) {
        t[0] = pga[0];
        t[1] = pga[1];
        if (dm && s.SwitchSLC)
            t[3] = pga[3], t[2] = pga[2];
        if (s.Normativa == vantor::TNormativa::DM2018 && s.SwitchSLDRes)
            t[4] = pga[4];
    }
    if (s.SpostamentiRichiesti) {
        // The same group 1 is named after the code in force: "DL" in an assessment under neither
        // DM2008 nor DM2018, "SLD Rig" under DM2018, "SLD" otherwise.
        AggiungiTipoVerificaVisVer(l, 1, val && !dm ? "DL" : s.Normativa == vantor::TNormativa::DM2018 ? "SLD Rig" : "SLD", t[1]);
        if (val && dm && s.SwitchSLO)
            AggiungiTipoVerificaVisVer(l, 5, "SLO", t[3]);
    }
    // Outside an assessment the materials other than concrete and masonry stop here, because their
    // ratios (results 75 to 82) are then listed under "Varie". In an assessment those results move
    // into the limit-state groups, so the groups must exist for every material.
    if (materiale == 0 || materiale == MaterialeMuraturaVisVer || val) {
        AggiungiTipoVerificaVisVer(l, 2, val && !dm ? "DS" : !dm ? "SLU" : "SLV", t[0]);
        if (val && dm && s.SwitchSLC)
            AggiungiTipoVerificaVisVer(l, 4, "SLC", t[2]);
        if (val && s.Normativa == vantor::TNormativa::DM2018 && s.SwitchSLDRes)
            AggiungiTipoVerificaVisVer(l, 6, "SLD Res", t[4]);
        // Masonry walls have no serviceability checks.
        if (!val && materiale != MaterialeMuraturaVisVer)
            AggiungiTipoVerificaVisVer(l, 3, "SLE", "");
    }
    return l;
}

// Lists the results of one group in display order. The cases name candidates without regard to
// material and agg filters them, so one case serves all materials. An unknown group gives an empty
// list.
std::vector<TVisVerifiche> CreaElencoVerifiche(const TStatoVisVerifiche& s, uint8_t gruppo, int materiale)
{
    std::vector<TVisVerifiche> l;
    // The marker is compared as text and not by address, so it does not matter whether two equal
    // literals share storage. Example: result 85 is requested for every material, but its concrete
    // unit is the marker, so it stays out of the concrete list and remains for material 1.
    auto agg = [&](int v) {
        const auto vv = static_cast<TVisVerifiche>(v);
        if (std::string(UnitaVerifica(vv, materiale)) != UmNonEsiste)
            l.push_back(vv);
    };
    // Both ends are included. A range relies on consecutive enum values, so a value inserted in
    // the middle of one becomes part of the list.
    auto intervallo = [&](int a, int b) {
        for (int v = a; v <= b; ++v)
            agg(v);
    };
    const bool val = s.Valutazione();
    const bool dm = s.Normativa == vantor::TNormativa::DM2008 || s.Normativa == vantor::TNormativa::DM2018;
    switch (gruppo) {
    case 0:
        agg(0);
        if (val)
            agg(83), agg(84);
        agg(85);
        if (!val && s.VerDiamTravi)
            agg(86);
        intervallo(1, 4);
        if (s.GerarchiaProgetta || s.GerarchiaVerifica)
            agg(5), agg(6);
        // Ratios 75 to 82 appear here only outside an assessment; in one they are listed by groups
        // 2, 4 and 6. The unit filter leaves 75 to 77 for material 1 and 78 to 82 for material 2.
        if (!val)
            intervallo(75, 82);
        break;
    case 1:
        // In an assessment the check type alone decides the content: type 1 shows outcome, ratio
        // and multiplier, type 0 just the two displacements. The early exits keep the
        // preference-driven entries below out of these two cases.
        if (val && s.SldTipoVerifica == 1) {
            intervallo(19, 21);
            break;
        }
        if (val && s.SldTipoVerifica == 0) {
            agg(7), agg(8);
            break;
        }
        if (s.SldEseguiVerifica)
            agg(7), agg(8);
        // For use classes above 2 under DM2008 or DM2018 the SLO displacements join the group, and
        // the damage-limit resistance results follow if that check was made.
        if (dm && s.ClasseUso > 2) {
            agg(25), agg(26);
            if (s.SldEseguiResistenza)
                intervallo(27, 29);
        }
        if (s.SldEseguiVerificaR)
            agg(9), agg(10);
        if (s.SldEseguiVerificaF)
            agg(11), agg(12);
        if (s.SldEseguiVerificaQ)
            agg(13), agg(14);
        // A side counts when its distance rounds to at least 0.01: 0.004 times 100 rounds to 0 and
        // the side is skipped, 0.006 rounds to 1 and it is listed as 15 plus the side index.
        if (s.Martellamento)
            for (int k = 0; k < 4; ++k)
                // Greater than zero at two decimals.
                if (std::round(s.LatiMartellamento[static_cast<std::size_t>(k)] * 100.0f) > 0)
                    agg(15 + k);
        break;
    case 2:
        intervallo(30, 33);
        // Assessments show deformation capacity, base joint and multiplier where design checks
        // show torsion and stability.
        if (val)
            intervallo(57, 59);
        else {
            intervallo(34, 37);
            if (s.MetodoVerifica == 1)
                intervallo(38, 41);
        }
        agg(42);
        if (s.Normativa == vantor::TNormativa::Norm2 || dm)
            agg(43);
        agg(44);
        if (s.Normativa == vantor::TNormativa::Norm2 || dm)
            agg(45);
        if (s.MetodoVerifica == 1)
            intervallo(46, 48);
        if (val)
            intervallo(75, 82);
        break;
    case 3:
        intervallo(63, 71);
        if (s.VerificaCedimenti)
            intervallo(72, 74);
        break;
    case 4:
        // The explicit sequence puts 60 to 62 ahead of 53 to 56, so that this group reads in the
        // same order as group 2 does in an assessment: resistance, capacity, then soil pressures.
        // A plain range would break that.
        for (int v : {49, 50, 51, 52, 60, 61, 62, 53, 54, 55, 56})
            agg(v);
        if (val)
            intervallo(75, 82);
        break;
    case 5:
        if (val && s.SldTipoVerifica == 1)
            intervallo(22, 24);
        else if (val && s.SldTipoVerifica == 0)
            agg(25), agg(26);
        break;
    case 6:
        intervallo(87, 92);
        if (val)
            intervallo(75, 82);
        break;
    default: break;
    }
    return l;
}

// ---------------------------------------------------------------------------
// Value helpers.

float TPiegaVisVer::AssegnaMaxAbs(float vecchio, float nuovo)
{
    // The first value is taken as it is, so whatever the caller's variable held beforehand cannot
    // enter the result. The flag belongs to the object and is shared with AssegnaMinAbs: use one
    // TPiegaVisVer for each quantity being reduced.
    if (!PrimoAssegnato) {
        PrimoAssegnato = true;
        return nuovo;
    }
    return static_cast<float>(vantor::Matematica::MaxAbsSgn(vecchio, nuovo));
}

float TPiegaVisVer::AssegnaMinAbs(float vecchio, float nuovo)
{
    // Here the first-call rule matters most: a variable that starts at zero would otherwise
    // compete as the smallest magnitude against every real value.
    if (!PrimoAssegnato) {
        PrimoAssegnato = true;
        return nuovo;
    }
    return static_cast<float>(vantor::Matematica::MinAbsSgn(vecchio, nuovo));
}

// Total area of n round bars of diameter d, in the square of the unit of d: four bars of 16 give
// about 804.25. The product starts from a long double, so d times d is never computed as an int
// and cannot overflow.
float AreaBarre(int n, int d)
{
    const long double pi = std::numbers::pi_v<long double>;
    return static_cast<float>(static_cast<long double>(n) * pi * d * d / 4.0L);
}

// ---------------------------------------------------------------------------
// Colour scale.

std::array<vantor::TColor, 11> PassiColoreVisVer(TPassiColoreVisVer set)
{
    using A = std::array<vantor::TColor, 11>;
    // Step 0 colours the lowest class and step 10, red, the highest. The other ramps keep the same
    // indexing, since ClasseDaValore returns a position in this array.
    static const A crescenti = {RgbVisVer(220, 220, 164), RgbVisVer(255, 255, 81), RgbVisVer(235, 170, 20),
                                RgbVisVer(155, 255, 55),  RgbVisVer(80, 183, 0),   RgbVisVer(0, 221, 221),
                                RgbVisVer(45, 45, 255),   RgbVisVer(255, 51, 255), RgbVisVer(185, 0, 185),
                                RgbVisVer(255, 117, 117), RgbVisVer(255, 15, 15)};
    switch (set) {
    case TPassiColoreVisVer::Crescenti: return crescenti;
    case TPassiColoreVisVer::Decrescenti: {
        // Reverses a copy: the base ramp is a shared static and must keep its order for later
        // calls.
        A a = crescenti;
        std::reverse(a.begin(), a.end());
        return a;
    }
    case TPassiColoreVisVer::CoefSic:
        // Step 0 is the only red and is reserved for failing ratios; green and the colours after
        // it are for passing ones. AggiornaScalaColori keeps that split by closing the first class
        // at the pass limit.
        return {RgbVisVer(255, 15, 15),   RgbVisVer(0, 147, 0),    RgbVisVer(51, 255, 102), RgbVisVer(232, 232, 0),
                RgbVisVer(255, 255, 102), RgbVisVer(0, 213, 213),  RgbVisVer(91, 255, 255), RgbVisVer(0, 0, 215),
                RgbVisVer(111, 111, 255), RgbVisVer(202, 0, 202),  RgbVisVer(255, 125, 255)};
    case TPassiColoreVisVer::FragiliDuttili: {
        // Only the two end steps are set, because the limits chosen for this result send every
        // value to class 0 or class 10.
        A a{};
        a[0] = RgbVisVer(0, 0, 255);
        a[10] = RgbVisVer(255, 0, 255);
        return a;
    }
    case TPassiColoreVisVer::Classi: {
        // Class n has step n. Step 10 is reached by values of 9.5 or more under the automatic
        // limits set at the end of AggiornaScalaColori.
        A a{};
        a[1] = RgbVisVer(23, 125, 54);
        a[2] = RgbVisVer(0, 255, 0);
        a[3] = RgbVisVer(215, 204, 0);
        a[4] = RgbVisVer(255, 0, 0);
        a[10] = RgbVisVer(255, 0, 255);
        return a;
    }
    }
    return crescenti;
}

namespace {

// Evenly spaced class limits from the minimum to the maximum.
std::array<float, 11> ClassiLineariVisVer(float mn, float mx)
{
    // The entries are lower limits, so the maximum itself is not among them: a range from 0 to 9.9
    // gives 0, 0.9, 1.8 and so on up to 9.0, and 9.9 falls in the last class. The difference is
    // taken in double so that two large floats of opposite sign do not overflow.
    std::array<float, 11> r{};
    for (int k = 0; k < 11; ++k)
        r[static_cast<std::size_t>(k)] = static_cast<float>(mn + (static_cast<double>(mx) - mn) * k / 11.0);
    return r;
}

// Class limits of a typed range [mn, mx] for a result whose values below
// `limite` fail: class 0 holds exactly the failing values; the passing
// values are spread from the limit (or from mn when it lies above the
// limit) to mx over the other ten classes, those below mn in class 1.
std::array<float, 11> ClassiConLimiteVisVer(double mn, double mx, double limite)
{
    std::array<float, 11> r{};
    r[0] = static_cast<float>(std::min(mn, limite));
    // If the whole typed range lies below the limit, the upper end is raised to it. Limits 1 to 10
    // then coincide, and ClasseDaValore puts every passing value in class 10.
    const double hi = std::max(mx, limite);
    // With mn 0.5, mx 3 and limit 1 the limits are 0.5, 1, 1.2, 1.4 up to 2.8: 0.8 takes class 0
    // and exactly 1 takes class 1.
    if (mn <= limite) {
        for (int k = 1; k < 11; ++k)
            r[static_cast<std::size_t>(k)] = static_cast<float>(limite + (hi - limite) * (k - 1) / 10.0);
    } else {
        // With mn 2, mx 11 and limit 1 the limits are 1, 1, 2, 3 up to 10: a value of 1.5 passes
        // but lies below the typed range, so it takes class 1 and not the failing class.
        r[1] = static_cast<float>(limite);
        for (int k = 2; k < 11; ++k)
            r[static_cast<std::size_t>(k)] = static_cast<float>(mn + (hi - mn) * (k - 2) / 9.0);
    }
    return r;
}

// Class limits of a typed range [mn, mx] for a ratio whose values below
// `limite` fail, graded as "Range colore 0~1" grades them: ten classes from
// mn (at most the limit) up to mx (at most the limit), the last class from
// the limit on holding exactly the passing values.
std::array<float, 11> ClassiSottoLimiteVisVer(double mn, double mx, double limite)
{
    std::array<float, 11> r{};
    // Taking the smaller of the two also guarantees a lower bound not above the upper one, which
    // std::clamp requires on the next line.
    const double lo = std::min(mn, limite);
    const double hi = std::clamp(mx, lo, limite);
    // With mn 0.2, mx 0.7 and limit 1 the limits are 0.2, 0.25 up to 0.65, then 1. A value of 0.9
    // is above the typed range but still failing, so it stays in class 9.
    for (int k = 0; k < 10; ++k)
        r[static_cast<std::size_t>(k)] = static_cast<float>(lo + (hi - lo) * k / 10.0);
    r[10] = static_cast<float>(limite);
    return r;
}

// Class limits that spread the values: the distinct values themselves when
// they are eleven or fewer, else eleven of them at equal steps of rank.
std::array<float, 11> ClassiDaValoriVisVer(std::vector<double> valori)
{
    // Sorting needs comparable values, so NaN must be kept out by the caller, as
    // AggiornaScalaColori does. The vector is taken by value and the caller's order is not
    // disturbed.
    std::sort(valori.begin(), valori.end());
    valori.erase(std::unique(valori.begin(), valori.end()), valori.end());
    std::array<float, 11> r{};
    if (valori.empty())
        return r;
    const std::size_t n = valori.size();
    for (std::size_t k = 0; k < 11; ++k) {
        // With few values the last one is repeated: 1, 2, 3 gives 1, 2, 3, 3 and so on, and the
        // value 3 takes class 10. With more, adding 5 before dividing by 10 rounds the rank to the
        // nearest: 21 values use ranks 0, 2, 4 up to 20.
        const std::size_t i = n <= 11 ? std::min(k, n - 1) : (k * (n - 1) + 5) / 10;
        r[k] = static_cast<float>(valori[std::min(i, n - 1)]);
    }
    return r;
}

} // namespace

// Works in three stages: collect the range and the values of the ticked families, choose the
// colour ramp and the range to show, then set the eleven lower limits that ClasseDaValore reads.
// It may also change dati: with SoloMaxMin the other elements lose their Pre flag, and only
// reloading the data brings them back.
TScalaColoriVisVer AggiornaScalaColori(TVisVerifiche v, TDatiVer& dati, const TOpzioniScalaVisVer& o,
                                       const TStatoVisVerifiche& s)
{
    TScalaColoriVisVer sc;
    // The extremes start crossed, so the first value found replaces both. If none is found they
    // are reset to zero further down.
    float mn = std::numeric_limits<float>::max(), mx = -std::numeric_limits<float>::max();
    int conta = 0;
    std::vector<double> valori;
    if (!VerificaEsito(v)) {
        for (int f = 0; f < NumFamiglieVisVer; ++f) {
            if (!o.Spuntate[static_cast<std::size_t>(f)])
                continue;
            const auto& d = dati[static_cast<std::size_t>(f)];
            // Element numbers start at 1; slot 0 takes no part in the scale.
            for (std::size_t i = 1; i < d.size(); ++i)
                // A value that is not a number is no value: it neither
                // shapes the scale nor takes a colour of it.
                if (d[i].Pre && !std::isnan(d[i].Val)) {
                    ++conta;
                    mn = std::min(mn, d[i].Val);
                    mx = std::max(mx, d[i].Val);
                    valori.push_back(d[i].Val);
                }
        }
        // Runs after all families have been scanned, since the extremes are common to them, and
        // before a typed range replaces mn and mx. Exact comparison works because both were copied
        // from these very values; every element equal to an extreme stays visible.
        if (o.SoloMaxMin)
            for (int f = 0; f < NumFamiglieVisVer; ++f) {
                if (!o.Spuntate[static_cast<std::size_t>(f)])
                    continue;
                for (std::size_t i = 1; i < dati[static_cast<std::size_t>(f)].size(); ++i) {
                    auto& e = dati[static_cast<std::size_t>(f)][i];
                    if (e.Pre && e.Val != mn && e.Val != mx)
                        e.Pre = false;
                }
            }
    } else {
        mn = mx = 0;
    }
    sc.FlagUsaValoriManuali = o.Manuale;
    if (o.Manuale)
        mn = o.MinManuale, mx = o.MaxManuale;
    // Without a single value even a typed range is dropped and the scale becomes 0 to 0. Outcome
    // results end here as well, because they were not counted.
    if (conta == 0)
        mn = mx = 0;
    sc.NumSfum = 1;
    const bool coef = DescrVisVerifiche[v].Coef;
    const bool gerarchia = v == Vis_GR_Dir_X || v == Vis_GR_Dir_Y;
    if (!coef) {
        if (VerificaLambda(v))
            sc.PassiColore = PassiColoreVisVer(TPassiColoreVisVer::Decrescenti);
        else if (v == Vis_Pga_Fragili_Duttili)
            sc.PassiColore = PassiColoreVisVer(TPassiColoreVisVer::FragiliDuttili);
        else if (v == Vis_Pga_Q)
            sc.PassiColore = PassiColoreVisVer(TPassiColoreVisVer::Decrescenti);
        else if (v == Vis_Acc_Classe) {
            sc.PassiColore = PassiColoreVisVer(TPassiColoreVisVer::Classi);
            if (!o.Manuale)
                mn = 0, mx = 9.9f;
        } else if (gerarchia) {
            sc.PassiColore = PassiColoreVisVer(TPassiColoreVisVer::CoefSic);
            // The cap at 100 keeps a few huge ratios from stretching the displayed range.
            if (!o.Manuale)
                mn = 0, mx = std::min(mx, 100.0f);
        } else
            sc.PassiColore = PassiColoreVisVer(TPassiColoreVisVer::Crescenti);
    } else {
        sc.PassiColore = PassiColoreVisVer(o.Range01 ? TPassiColoreVisVer::Decrescenti : TPassiColoreVisVer::CoefSic);
        if (!o.Manuale) {
            mn = 0;
            if (o.Range01) {
                // Emptying the values has no effect on the choice of limits under this option,
                // because its branch below comes before the test for an empty list.
                valori.clear();
                mx = 0.99f;
            } else
                mx = std::min(mx, 100.0f);
        }
    }
    // A range typed the wrong way round keeps its maximum and loses its minimum: 5 to 2 becomes 0
    // to 2.
    if (mn > mx)
        mn = 0;
    sc.Min = mn;
    sc.Max = mx;
    // Takes the digit after the point at its fixed place in the format: "%8.4f" gives 4.
    sc.Decimali = DescrVisVerifiche[v].Formato[3] - '0';
    // The pass limit of a ratio closes the first class, so that every
    // failing element takes step 0 (red in both ratio sets).
    auto conLimite = [&](double limite, double basso) {
        // A ratio whose demand is zero is stored as 100000: above the
        // "Max" shown it takes the top class, whose limit stays within
        // the range the edits show.
        for (auto& x : valori)
            if (x < limite)
                x = basso;
            else if (x > mx && mx >= limite)
                x = mx;
        // Adding both bounds makes them the first two distinct values. Ratios 0.4, 0.8, 1.5 and 3
        // with limit 1 become 0, 1, 1.5 and 3, so the limits are 0, 1, 1.5, 3 and then 3 repeated:
        // 0.4 and 0.8 take step 0, 1.5 takes step 2 and 3 takes step 10.
        valori.push_back(basso);
        valori.push_back(limite);
        sc.RangColori = ClassiDaValoriVisVer(valori);
        // Also under "Range colore 0~1", which grades only the safety
        // ratios: with many distinct values the ranks alone would close the
        // first class above the limit and paint passing elements red.
        sc.RangColori[0] = std::min(sc.RangColori[0], static_cast<float>(basso));
        sc.RangColori[1] = static_cast<float>(limite);
        // The limits must never decrease: ClasseDaValore takes the last one reached, and
        // LegendaVisVer finds empty bands by comparing neighbours.
        for (std::size_t k = 2; k < 11; ++k)
            sc.RangColori[k] = std::max(sc.RangColori[k], sc.RangColori[k - 1]);
    };
    // The order of these branches matters. Typed ranges for results with a pass limit come first,
    // then the automatic 0 to 1 grading, and only then the linear fallback; put earlier, the
    // fallback would catch them and lose the pass limit.
    if (o.Manuale && coef && o.Range01) {
        // Typed limits under "Range colore 0~1": the failing ratios graded
        // over the typed range, every passing one in the last class, so
        // that no failing element shares the colour of a passing one.
        sc.RangColori = ClassiSottoLimiteVisVer(mn, mx, 1.0);
    } else if (o.Manuale && (coef || gerarchia || v == Vis_Pga_Q)) {
        // Typed limits keep the pass limit as the top of the first class: a
        // failing element stays red and a passing one never takes the red
        // step, whatever range the user types.
        const double limite = coef ? 1.0 : gerarchia ? s.LimiteGerarchia : s.SogliaQ + 0.01;
        sc.RangColori = ClassiConLimiteVisVer(mn, mx, limite);
    } else if (coef && o.Range01 && !o.Manuale) {
        // "Range colore 0~1": the failing values graded over ten classes of
        // 0.1, every passing value (1 or more) in the last one, so that no
        // failing element takes the colour of the passing ones.
        for (int k = 0; k < 11; ++k)
            sc.RangColori[static_cast<std::size_t>(k)] = static_cast<float>(k / 10.0);
    } else if (valori.empty() || o.Manuale)
        sc.RangColori = ClassiLineariVisVer(mn, mx);
    else if (coef)
        conLimite(1.0, 0.0);
    else if (gerarchia)
        conLimite(s.LimiteGerarchia, 0.0);
    else if (v == Vis_Acc_Classe)
        sc.RangColori = ClassiLineariVisVer(mn, mx);
    else if (v == Vis_Pga_Fragili_Duttili) {
        // Two classes whatever the elements hold: ductile (0) on the first
        // step, brittle (1) on the last, as the legend names them.
        sc.RangColori.fill(0.5f);
        // Value 0 stays below 0.5 and takes step 0; value 1 reaches all the other limits at once
        // and takes step 10.
        sc.RangColori[0] = 0;
    }
    else if (v == Vis_Pga_Q) {
        // Values below the threshold plus 0.01 are lowered to the threshold and share step 0,
        // which is red in the reversed ramp. With a threshold of 1.5, an element at 1.5 is red and
        // one at 1.6 is not.
        const double t = s.SogliaQ;
        sc.Min = static_cast<float>(t + 0.01);
        conLimite(t + 0.01, t);
    } else
        sc.RangColori = ClassiDaValoriVisVer(valori);
    // Replaces the linear limits set above. Limits at half steps absorb float noise around whole
    // numbers: class 2 lies between 1.5 and 2.5 and takes step 2.
    if (v == Vis_Acc_Classe && !o.Manuale)
        // Classes 1 to 4 on steps 1 to 4.
        for (int k = 0; k < 11; ++k)
            sc.RangColori[static_cast<std::size_t>(k)] = static_cast<float>(k) - 0.5f;
    return sc;
}

// Anything below the second limit gives class 0, including values under the first one. The loop
// does not stop early, so among equal limits the last wins. A NaN would also give 0, which is why
// ColoreElementoVisVer excludes it before calling.
int ClasseDaValore(const TScalaColoriVisVer& sc, float v)
{
    // The highest class whose lower limit the value reaches.
    int k = 0;
    for (int i = 1; i < 11; ++i)
        if (v >= sc.RangColori[static_cast<std::size_t>(i)])
            k = i;
    return k;
}

vantor::TColor ColoreEsito(TVisVerifiche v, const TDatiElem_VisRisVer& e)
{
    // Must precede the comparisons: NaN is not greater than or equal to 1, so an element without a
    // value would be painted as failing.
    if (!e.Pre || std::isnan(e.Val))
        return ColoreNonVerificato;
    // The beam reinforcement control has its own grey and blue pair in place of the pass and fail
    // colours.
    if (v == Vis_VerDiamTra)
        return e.Val >= 1 ? RgbVisVer(192, 192, 192) : RgbVisVer(0, 0, 220);
    return e.Val >= 1 ? ColoreEsitoOk : ColoreEsitoKo;
}

// Colour of one element for the chosen result. The scale must come from AggiornaScalaColori for
// the same v, as its limits and colours mean nothing for another result.
vantor::TColor ColoreElementoVisVer(TVisVerSelElem f, int32_t num, TVisVerifiche v, const TDatiVer& dati,
                                    const TScalaColoriVisVer& sc, const TOpzioniScalaVisVer& o)
{
    const auto fi = static_cast<std::size_t>(f);
    const auto& d = dati[fi];
    // An unticked family, or one with no data, is drawn as disabled before anything else is looked
    // at, outcome results included.
    if (!o.Spuntate[fi] || d.empty())
        return ColoreDisattivatoVisVer;
    // A number outside the data is treated as a default-constructed record, so the scene may ask
    // for elements that have no results.
    const TDatiElem_VisRisVer e = num >= 0 && static_cast<std::size_t>(num) < d.size() ? d[static_cast<std::size_t>(num)]
                                                                                        : TDatiElem_VisRisVer{};
    // Outcomes leave here, before the test on missing values, because ColoreEsito has its own
    // colour for an element not checked while the scaled results use the disabled one.
    if (VerificaEsito(v))
        return ColoreEsito(v, e);
    if (!e.Pre || std::isnan(e.Val))
        return ColoreDisattivatoVisVer;
    return sc.PassiColore[static_cast<std::size_t>(ClasseDaValore(sc, e.Val))];
}

// Builds the legend from the same limits and steps that colour the elements, so it must be rebuilt
// whenever the scale changes. For outcome results it stays empty.
TLegendaVisVer LegendaVisVer(TVisVerifiche v, int materiale, const TScalaColoriVisVer& sc)
{
    TLegendaVisVer l;
    if (VerificaEsito(v))
        return l;
    if (v == Vis_Pga_Fragili_Duttili) {
        l.Classi = true;
        l.Bande = {{sc.PassiColore[0], "Duttili"}, {sc.PassiColore[10], "Fragili"}};
        return l;
    }
    if (v == Vis_Acc_Classe) {
        l.Classi = true;
        for (int k = 1; k <= 4; ++k)
            l.Bande.push_back({sc.PassiColore[static_cast<std::size_t>(k)], "Classe " + std::to_string(k)});
        return l;
    }
    std::string u = UnitaVerifica(v, materiale);
    while (!u.empty() && u.back() == ' ')
        u.pop_back();
    l.Unita = u;
    // A typed range gets one extra unlabelled band in the first colour ahead of the others,
    // standing for the values below the typed minimum.
    if (sc.FlagUsaValoriManuali)
        l.Bande.push_back({sc.PassiColore[0], ""});
    for (std::size_t i = 0; i < 11; ++i) {
        // Each band is labelled with its lower limit, in the result's own format and without the
        // padding.
        std::string t = FormattaValoreVisVer(DescrVisVerifiche[v].Formato, sc.RangColori[i]);
        t.erase(0, t.find_first_not_of(' '));
        // The first band also holds the values below its limit (typed
        // limits), so it always stays.
        const bool vuota = i > 0 && i < 10 && sc.RangColori[i] == sc.RangColori[i + 1];
        // A band whose limit equals the next one can receive no value, since ClasseDaValore moves
        // on to the later band. It is flagged and not removed, so the bands keep their positions:
        // limits 0, 1, 1.5, 3, 3 and so on flag bands 3 to 9.
        l.Bande.push_back({sc.PassiColore[i], t, vuota});
    }
    return l;
}

// Texts describing one element: its name and number come first whatever happens, and the value
// lines follow only when the element was checked and holds a number. The pounding values are
// optional and may be null.
std::vector<std::string> TestiElementoVisVer(int32_t id, TVisVerifiche v, const TDatiVer& dati,
                                             const TMartellamentoVisVer* martellamento)
{
    std::vector<std::string> r;
    TVisVerSelElem f;
    int32_t i;
    DecodificaNumElem(id, f, i);
    r.push_back(std::string(NomiFamiglieSing[static_cast<std::size_t>(f)]) + " " + std::to_string(i));
    const auto& d = dati[static_cast<std::size_t>(f)];
    // The bounds are tested before the Pre flag is read, so an id without data gives just the
    // name.
    if (i < 0 || static_cast<std::size_t>(i) >= d.size() || !d[static_cast<std::size_t>(i)].Pre)
        return r;
    const float x = d[static_cast<std::size_t>(i)].Val;
    // Not a number is no value: drawn as not checked, so not named as
    // passed ("Verifiche OK") nor given a number.
    if (std::isnan(x))
        return r;
    if (VerificaEsito(v))
        r.push_back(x == 0 ? "Verifiche KO" : "Verifiche OK");
    else if (v == Vis_Pga_Fragili_Duttili)
        r.push_back(x == 0 ? "Duttile" : "Fragile");
    else if (v == Vis_Acc_Classe) {
        // A class of zero adds no line.
        if (x > 0)
            r.push_back("Classe " + std::to_string(static_cast<long>(std::nearbyint(x))));
    } else {
        // A safety ratio of exactly 10 is shown as a lower bound, "Val >=", and any other value as
        // it is.
        const bool maggiore = x == 10.0f && DescrVisVerifiche[v].Coef;
        r.push_back(std::string("Val ") + (maggiore ? ">=" : "") + FormattaValoreVisVer(DescrVisVerifiche[v].Formato, x));
        // Pounding toward one side: the building's own displacement and the
        // adjacent building's beside the joint.
        if (martellamento && v >= Vis_MartXp && v <= Vis_MartYm) {
            // The result's distance from Vis_MartXp, 0 to 3, is the side index under which
            // LeggiMartellamentoVisVer stored the two displacements.
            const auto& m = (*martellamento)[static_cast<std::size_t>(v - Vis_MartXp)];
            r.push_back("SSt " + FormattaValoreVisVer(DescrVisVerifiche[v].Formato, m.SSt));
            r.push_back("SEd Es " + FormattaValoreVisVer(DescrVisVerifiche[v].Formato, m.SEdEs));
        }
    }
    return r;
}

// Gives the two displacements for each of the four sides, or zeros whenever the drift file cannot
// be used or read. Passing controlli reuses the answer of ControlliRecordVisVer and avoids
// checking the file again; modello is then not used.
TMartellamentoVisVer LeggiMartellamentoVisVer(const std::string& base, const nubrel::TInputMovra* modello,
                                              const TControlliRecordVisVer* controlli)
{
    TMartellamentoVisVer r{};
    // A drift file of another model or calculation, or not whole, gives
    // no pounding values.
    if (controlli ? !controlli->Mostrabili[static_cast<std::size_t>(checkdata::TFamigliaRecord::Spostamenti)]
                  : checkdata::ControllaFamigliaRecord(base, checkdata::TFamigliaRecord::Spostamenti, modello).Stato !=
                        checkdata::TStatoFamigliaRecord::Validi)
        return r;
    auto v = std::make_unique<TVerificaSLD>();
    try {
        // Needed even after the check above: ControlliRecordVisVer also marks a missing file as
        // showable, so reading may still find nothing.
        if (!v->Leggi(base))
            return r;
    } catch (const std::exception&) {
        return r;   // the hover text then shows zeros, the drawing is unharmed
    }
    // The pounding checks are kept in the life-safety slot of the file.
    const auto& m = v->Slot[2].Martellamento;
    for (std::size_t k = 0; k < 4; ++k)
        r[k] = {m[k].SSt, m[k].SEdEs};
    return r;
}

// Checks the records of every family once and returns both the flags that say what may be shown
// and the warnings for the user. The flags are indexed by TFamigliaRecord, not by TVisVerSelElem.
TControlliRecordVisVer ControlliRecordVisVer(const std::string& base, const nubrel::TInputMovra* modello)
{
    static_assert(checkdata::NumFamiglieRecord <= 16);
    using R = checkdata::TFamigliaRecord;
    TControlliRecordVisVer c;
    // Starts from true so that a family not visited by the loop is not hidden.
    c.Mostrabili.fill(true);
    bool interrotta = false;
    for (R f : {R::Travi, R::Pilastri, R::Pareti, R::Platee, R::Solai, R::Balconi, R::Plinti, R::NodiStru,
                R::Tamponamenti, R::Volte, R::Spostamenti}) {
        const auto k = checkdata::ControllaFamigliaRecord(base, f, modello);
        // Missing records count as showable: there is nothing in them that could disagree with the
        // model. Any state other than valid or missing hides the family.
        c.Mostrabili[static_cast<std::size_t>(f)] =
            k.Stato == checkdata::TStatoFamigliaRecord::Validi || k.Stato == checkdata::TStatoFamigliaRecord::Mancanti;
        if (const std::string m = checkdata::MessaggioControlloRecord(f, k); !m.empty())
            c.Avvisi.push_back(m);
        // Only records that are valid and stamped can say that the run did not finish. The flag is
        // gathered over all families so that the warning after the loop appears once, however many
        // are incomplete.
        interrotta = interrotta || (k.Valida() && k.Timbrata && !k.Completa);
    }
    if (interrotta)
        c.Avvisi.push_back("Verifiche interrotte prima della fine: gli elementi non verificati sono in grigio");
    return c;
}

// Returns the warnings alone. A caller that also needs the flags should call
// ControlliRecordVisVer, since this runs all the checks again.
std::vector<std::string> ControllaRecordVisVer(const std::string& base, const nubrel::TInputMovra* modello)
{
    return ControlliRecordVisVer(base, modello).Avvisi;
}

// ---------------------------------------------------------------------------
// Preferences file.

namespace {

// The return value says whether the text was understood; b receives the truth value and is
// untouched when it was not. Accepted are "true" and "false" in any case and signed whole numbers,
// so "-1" is true and "0" or "+00" is false.
bool BooleanoDaTestoVisVer(std::string t, bool& b)
{
    while (!t.empty() && (t.back() == '\r' || t.back() == ' '))
        t.pop_back();
    t.erase(0, t.find_first_not_of(' '));
    std::string m = t;
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The comma sets b first and then returns true, meaning recognised; the same pattern serves
    // "false".
    if (m == "true")
        return b = true, true;
    if (m == "false")
        return b = false, true;
    if (t.empty())
        return false;
    std::size_t k = 0;
    if (t[0] == '-' || t[0] == '+')
        k = 1;
    // The length test rejects a lone sign, for which all_of would succeed on an empty range.
    if (k >= t.size() || !std::all_of(t.begin() + static_cast<std::ptrdiff_t>(k), t.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; }))
        return false;
    // Any digit other than zero means true. The number is never converted, so its length cannot
    // cause an overflow.
    b = t.find_first_not_of("+-0") != std::string::npos;
    return true;
}

} // namespace

// Reads pairs of lines, a name and then its value, and sets the tick of each known name. A file
// that cannot be opened, an unknown name or an unreadable value leaves the current ticks alone, so
// the caller's defaults survive. spunte must be at least as long as nomi. If a name is repeated in
// the file, the last readable value wins.
void LeggiPrefVisRisVer(const std::string& file, const std::vector<std::string>& nomi, std::vector<bool>& spunte)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return;
    std::string nome, valore;
    while (std::getline(in, nome)) {
        // The value line is read before the name is looked up, so that an unknown name still
        // consumes its value and the pairs stay aligned. A name without a value ends the reading.
        if (!std::getline(in, valore))
            break;
        // The file is opened in binary mode and written with CRLF, so the carriage return stays on
        // the line and would stop the name from matching.
        if (!nome.empty() && nome.back() == '\r')
            nome.pop_back();
        const auto it = std::find(nomi.begin(), nomi.end(), nome);
        bool b = false;
        if (it != nomi.end() && BooleanoDaTestoVisVer(valore, b))
            spunte[static_cast<std::size_t>(it - nomi.begin())] = b;
    }
}

// Writes the format that LeggiPrefVisRisVer reads, with "-1" for a tick and "0" for none. Names
// beyond the end of spunte are written as not ticked.
void ScriviPrefVisRisVer(const std::string& file, const std::vector<std::string>& nomi, const std::vector<bool>& spunte)
{
    std::string testo;
    for (std::size_t k = 0; k < nomi.size(); ++k)
        testo += nomi[k] + "\r\n" + (k < spunte.size() && spunte[k] ? "-1" : "0") + "\r\n";
    // Whole or not at all: truncated in place, a full disk would leave no
    // ticks, or half of them, where the old ones stood.
    try {
        vantor::SalvaFileSicuro(file, testo.data(), testo.size());
    } catch (const vantor::EErroreSistema& e) {
        // Turns the system error into an I/O error with a message for the user, naming the file
        // without its folder and keeping the cause. Exceptions of unrelated types pass through
        // unchanged.
        throw vantor::EErroreIO("Impossibile salvare gli elementi scelti nel visualizzatore dei risultati delle "
                                "verifiche (file \"" +
                                std::filesystem::path(file).filename().string() + "\"): " + e.Causa() +
                                ". Restano quelli salvati in precedenza.");
    }
}

} // namespace checks
