// The geotechnical checks chapter: the design approach of the foundation
// checks, the combinations of partial-coefficient sets it takes for
// shallow foundations and for piles, the tables of the partial factors on
// actions, soil parameters and resistances, and the reference to the
// geotechnical and foundation report. The factors are the code's tables,
// printed as its text; what varies is which parts and columns are written.
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/vantor/Rtfdoc.h"

namespace v = vantor;

namespace ovrum {

namespace {

// One column as the caller describes it: heading text and width. The number of these entries fixes
// the column count of the whole table, whatever the length of its rows.
struct TColonna {
    std::string testo;
    int larghezza;
};

// One table: its heading row and its rows, the first column bold where
// asked.
void Tabella(const std::vector<TColonna>& colonne, const std::vector<std::vector<std::string>>& righe, bool primaGrassetto)
{
    using namespace tabella;
    // The arrays belong to tabella and are shared, so each call overwrites what the previous table
    // left. The column count must stay within their length; the tables of this chapter have two to
    // four columns.
    for (std::size_t k = 0; k < colonne.size(); ++k) {
        CelleTabellaGenerale[k] = colonne[k].testo;
        LarghezzeColonneGenerale[k] = colonne[k].larghezza;
        AllineamentiColonneGenerale[k] = 1;
        ContrassegniColonneGenerale[k] = primaGrassetto && k == 0;
    }
    v::Rtf_ApriTabella(true, 1, static_cast<int>(colonne.size()), LarghezzeColonneGenerale, AllineamentiColonneGenerale, ContrassegniColonneGenerale,
                       "Times New Roman", v::clNone, false, false);
    v::Rtf_RigaTabellaGen(CelleTabellaGenerale, true, v::clNone, false, false);
    // With no rows the table is its heading alone, which the pile section uses for its title
    // strip.
    for (const auto& r : righe) {
        // The column list decides what is written: a row's extra cells are dropped and missing
        // ones become blank. The blank is needed because the array still holds the row before.
        for (std::size_t k = 0; k < colonne.size(); ++k)
            CelleTabellaGenerale[k] = k < r.size() ? r[k] : std::string();
        v::Rtf_RigaTabellaGen(CelleTabellaGenerale, false, v::clNone, false, false);
    }
    v::Rtf_ChiudiTabella();
}

void RigaVuota() { v::StampaCr3(""); }

} // namespace

// Writes the chapter straight into the open document; c.r must point to a project. The approach
// sentence and the closing lines come out in every case, while the combinations and factor tables
// depend on the calculation method.
void StampaVerificheGeotecniche(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    // The letters g and f are drawn as γ and φ in the symbol font, so each must stay between its
    // opening and closing code or the text after it would turn Greek too.
    const std::string g = v::Rtf_Fs + "g" + v::Rtf_Ft, phi = v::Rtf_Fs + "f" + v::Rtf_Ft;
    const std::string gR = g + v::Rtf_P1 + "R" + v::Rtf_P0;
    // Only the two decrees get a name here; for any other code dm stays empty.
    const std::string dm = r.normativa == v::TNormativa::DM2018   ? "DM 17/01/2018"
                           : r.normativa == v::TNormativa::DM2008 ? "DM 14/01/2008"
                                                                  : "";
    // Only index 1 selects approach 1. Any other value, zero included, is printed and treated as
    // approach 2.
    const int approccio = r.VerGeo.indApproccio == 1 ? 1 : 2;
    // The first three flags stand for shallow foundations and the fourth for piles. Both groups
    // can be present, and then both sets of tables are written.
    const auto& el = r.VerGeo.ElemPresente;
    const bool superficiali = el[0] || el[1] || el[2], pali = el[3];
    StampaTitoloCapitoloGenerale(c, " Verifiche Geotecniche");
    RigaVuota();
    RigaVuota();
    v::Stampa3("La verifica del sistema di fondazione relativo alla struttura in oggetto, è stata effettuata sulla base ");
    v::StampaCr3("dei dati geologici e dei parametri geotecnici forniti, seguendo l'approccio di progetto relativo alla "
                 "normativa di riferimento:");
    v::StampaCr3("L'approccio progettuale scelto è APPROCCIO " + std::to_string(approccio) + ".");
    if (!r.PGA && r.metodo < 4) {
        RigaVuota();
        if (approccio == 1) {
            if (superficiali) {
                v::StampaCr3("- Per fondazioni superficiali (punto 6.4.2.1 del " + dm + ")");
                RigaVuota();
                v::StampaCr3("Combinazione 1: A1 + M1 + R1");
                RigaVuota();
                v::StampaCr3("Combinazione 2: A2 + M2 + R2");
                RigaVuota();
            }
            if (pali) {
                v::StampaCr3("- Per fondazioni su pali (punto 6.4.3 del " + dm + ")");
                RigaVuota();
                v::StampaCr3("Combinazione 1: A1 + M1 + R1");
                RigaVuota();
                // Piles keep M1 in the second combination, where shallow foundations take M2. The
                // soil parameter table below follows the same distinction.
                v::StampaCr3("Combinazione 2: A2 + M1 + R2");
                RigaVuota();
            }
        } else {
            // Approach 2 has a single combination, so one line serves shallow foundations and
            // piles alike, without testing which are present.
            v::StampaCr3("- (punti 6.4.2.1 del " + dm + " e 6.4.3 per fondazioni su pali del " + dm + ")");
            RigaVuota();
            v::StampaCr3("A1 + M1 + R3");
            RigaVuota();
        }
        const bool a1 = approccio == 1;
        v::StampaCr3("Dove:");
        RigaVuota();
        v::StampaCr3("- Coefficienti parziali per le azioni");
        RigaVuota();
        // The character size is writer state that lasts until changed, so each table lowers it to
        // 8 and the text font is set again afterwards.
        v::StampaCharSize = 8;
        std::vector<TColonna> col = {{"CARICHI", 3000}, {"COEFFICIENTE PARZIALE", 2000}, {"Comb. A1", 1000}};
        if (a1) col.push_back({"Comb. A2", 1000});
        // The rows carry both sets of factors and the columns choose. Under approach 2 there are
        // three columns, so the permanent loads show 1.3 and their fourth cell, 1.0, is dropped.
        Tabella(col, {{"PERMANENTI", g + "G1ns", "1.3", "1.0"},
                      {"PERMANENTI NON STRUTTURALI", g + "G2ns", "1.5", "1.3"},
                      {"VARIABILI", g + "Qi", "1.5", "1.3"}},
                true);
        ImpostaCarattereTestoGenerale(r);
        RigaVuota();
        v::StampaCr3("- Coefficienti per i parametri geotecnici del terreno");
        RigaVuota();
        v::StampaCharSize = 8;
        col = {{"PARAMETRO", 3000}, {"GRANDEZZA ALLA QUALE APPL. IL COEFF. PARZIALE", 2500}, {"Comb. M1", 1000}};
        // M2 is used by shallow foundations under approach 1 alone. With piles only, the friction
        // angle row therefore shows 1.0 and leaves out 1.25.
        if (a1 && superficiali) col.push_back({"Comb. M2", 1000});
        Tabella(col, {{"Tangente dell'angolo di attrito", "tan" + phi, "1.0", "1.25"},
                      {"Coesione drenata del terreno", "C", "1.0", "1.25"},
                      {"Coesione non drenata del terreno", "Cu", "1.0", "1.4"},
                      {"Peso dell'unita di volume", g, "1.0", "1.0"}},
                true);
        ImpostaCarattereTestoGenerale(r);
        RigaVuota();
        if (superficiali) {
            v::StampaGenCr3("- Coefficienti parziali " + gR + " per le verifiche agli stati ultimi di fondazioni superficiali");
            RigaVuota();
            v::StampaCharSize = 8;
            if (a1)
                Tabella({{"VERIFICA", 2000}, {"COEFFICIENTE PARZIALE R1", 2000}, {"COEFFICIENTE PARZIALE R2", 1000}},
                        {{"Capacità portante", gR + " = 1.0", gR + " = 1.8"}}, true);
            else
                Tabella({{"VERIFICA", 2000}, {"COEFFICIENTE PARZIALE R3", 1000}}, {{"Capacità portante", gR + " = 2.3"}},
                        true);
            ImpostaCarattereTestoGenerale(r);
        }
        RigaVuota();
        if (pali) {
            v::StampaGenCr3("- Coefficienti parziali " + gR + " applicate alle resistenze caratteristiche.");
            RigaVuota();
            v::StampaCharSize = 8;
            // The pile kind the plinth check itself took: driven piles, or
            // bored ones for every other kind.
            const bool infissi = c.TipoPalo == 1;
            // A heading with no rows, placed as a title over the next table. The widths must add
            // up alike: 2000 + 2000 matches 2000 + 1000 + 1000 under approach 1, and 2000 + 1000
            // matches the two columns of approach 2.
            Tabella({{"RESISTENZA", 2000}, {infissi ? "Pali Infissi" : "Pali Trivellati", a1 ? 2000 : 1000}}, {}, false);
            // R1, R2, R3 of each resistance.
            static const char* const trivellati[4][3] = {
                {"1.0", "1.70", "1.35"}, {"1.0", "1.45", "1.15"}, {"1.0", "1.60", "1.30"}, {"1.0", "1.60", "1.25"}};
            static const char* const infiss[4][3] = {
                {"1.0", "1.45", "1.15"}, {"1.0", "1.45", "1.15"}, {"1.0", "1.45", "1.15"}, {"1.0", "1.60", "1.25"}};
            // The order ties each name to the same row of both factor arrays, so a resistance must
            // be moved in all three together.
            static const char* const nomi[4] = {"Base", "Laterale in compressione", "Totale", "Laterale in trazione"};
            std::vector<std::vector<std::string>> righe;
            for (int k = 0; k < 4; ++k) {
                // For the base of a bored pile approach 1 prints 1.0 and 1.70, approach 2 prints
                // 1.35; for a driven pile the approach 2 value is 1.15.
                const auto& x = infissi ? infiss[k] : trivellati[k];
                if (a1)
                    righe.push_back({nomi[k], x[0], x[1]});
                else
                    righe.push_back({nomi[k], x[2]});
            }
            if (a1)
                Tabella({{"RESISTENZA", 2000}, {"R1", 1000}, {"R2", 1000}}, righe, false);
            else
                Tabella({{"RESISTENZA", 2000}, {"R3", 1000}}, righe, false);
            ImpostaCarattereTestoGenerale(r);
            RigaVuota();
        }
    }
    // Repeated outside the block so that the closing text has its font even when no table was
    // written.
    ImpostaCarattereTestoGenerale(r);
    const std::string chiusura =
        "Le verifiche eseguite verranno riassunte nella relazione geotecnica e sulle fondazioni allegata.";
    // The sentence taking the limit load from the geotechnical report is added only when the
    // bearing capacity was not computed from the soil layers.
    if (!r.Calc_Port_Da_Strat)
        v::StampaCr3("Il carico limite del terreno  viene desunto dalla relazione geotecnica. " + chiusura);
    else
        v::StampaCr3(chiusura);
    RigaVuota();
    RigaVuota();
}

} // namespace ovrum
