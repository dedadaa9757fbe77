// The outline of every paragraph of the report with the condition under
// which the project offers it.
#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/USchemaParagrafi.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;

namespace report {

namespace {

bool EsisteFileLavoro(const std::string& suffisso)
{
    std::error_code ec;
    return !NomeFileTmpRel.empty() && fs::is_regular_file(NomeFileTmpRel + suffisso, ec);
}

class TCostruttoreSchema {
public:
    explicit TCostruttoreSchema(bool tutti) : tutti_(tutti) {}

    // Adds the paragraph when its condition holds (always when listing
    // every paragraph); the parent is a paragraph id, 0 top level.
    bool V(int id, int padre, const std::string& didascalia, bool condizione = true, bool minima = false)
    {
        if (!condizione && !tutti_)
            return false;
        voci_.push_back({id, padre, didascalia, minima});
        return true;
    }
    // An annex: "Allegato " + its letter in the order the annexes are added.
    bool Allegato(int id, int padre, const std::string& titolo, bool condizione = true)
    {
        if (!condizione && !tutti_)
            return false;
        ++allegati_;
        return V(id, padre, "Allegato " + LetteraNumerazione(allegati_, false) + titolo);
    }
    bool Presente(int id) const
    {
        return std::any_of(voci_.begin(), voci_.end(), [&](const TVoceParagrafo& v) { return v.id == id; });
    }
    bool tutti_;
    std::vector<TVoceParagrafo> voci_;
    int allegati_ = 0;
};

} // namespace

std::vector<TVoceParagrafo> SchemaParagrafi(bool tutti)
{
    TCostruttoreSchema b(tutti);
    const auto& P = Presenze;
    nubrel::TStrutturaDatiGenerali vuoti;
    const auto& d = InputMovraRel ? InputMovraRel->DatiGenModello.StrutturaDatiGenerali : vuoti;
    const auto& pr = checkdata::PreferenzeVerifiche();
    const bool NLS = d.Codici.TipoAnalisi == 2;
    const bool lineare = !NLS;
    const int interv = static_cast<int>(d.Codici.TipoIntervento);
    const bool PGA = interv != 0;
    const vantor::TNormativa codice = d.Codici.Normativa;
    const bool NTC = codice == vantor::TNormativa::DM2008 || codice == vantor::TNormativa::DM2018;
    const bool SISMA = d.Sito.ZonaSismica != 0;
    const bool RIS = RisultatiPresenti;
    const int dutt = d.Codici.ClasseDuttilita;
    bool slv = true, slc = false, sld = false, slo = false, val = false;
    if (InputMovraRel)
        LeggiStatiLimiteSismiciAttivi(*InputMovraRel, true, slv, slc, sld, slo, val);
    const bool walls = P.PresPareteCAGenerica || P.PresPareteCARegolare || P.PresMuratura || P.PresMuraturaArmata;
    const bool anyWall = walls || P.PresPareteDissipativa || P.PresPareteNonDissipativa || P.PresPareteXlam ||
                         P.PresPareteGenericaOrtotropa || P.PresPareteGenericaIsotropa;
    const bool anyPlate = P.PresPiastreCA || P.PresPiastraXlam || P.PresPlateaGenericaOrtotropa ||
                          P.PresPlateaGenericaIsotropa;
    const bool sleAttive = InputMovraRel && VerificheEsercizioAttive(*InputMovraRel);
    const bool termici = InputMovraRel && EsistonoCarichiTermici(*InputMovraRel);
    const bool gerarchia = pr.Varie.Gerarchia_Resistenze_Progetta || pr.Varie.Gerarchia_Resistenze_Verifica;
    // Before the checks the element chapters follow the members' materials.
    const bool prima = !RIS;

    // Introduction and model description.
    b.V(2, 0, "Intestazione");
    b.V(3, 0, "Introduzione");
    b.V(4, 3, "Premessa");
    b.V(5, 4, "Cenni sulla casa produttrice del software");
    b.V(6, 4, "Descrizione dell'opera da calcolare");
    b.V(7, 3, "Riferimenti legislativi");
    b.V(8, 3, "Convenzioni, Unità di misura e Simboli adottati");
    b.V(9, 0, "Descrizione del modello");
    b.V(10, 9, "Modello assunto per il calcolo");
    b.V(11, 9, "Tipo di Calcolo");
    b.V(12, 9, "Condizioni di carico valutate");
    b.V(13, 9, "Procedure di Verifica degli elementi");
    b.V(14, 13, "Elementi in C.A.",
        lineare && ((RIS && (P.PresTraviCA || P.PresTraviFondazione || P.PresPilastriCA || P.PresPareteCAGenerica ||
                             P.PresPareteCARegolare || P.PresSolaiLateroCemento || P.PresBalconiLateroCemento ||
                             P.PresPiastreCA || P.PresPlateeFondazione)) ||
                    (prima && P.PresCA)));
    b.V(1856, 13, "Elementi CAM",
        P.PresCamNodi || P.PresCamFlessioneTraviSlu || P.PresCamFlessioneTraviFondSlu || P.PresCamFlessioneTraviSlc ||
            P.PresCamFlessioneTraviFondSlc || P.PresCamTaglioTraviSlu || P.PresCamTaglioTraviFondSlu ||
            P.PresCamTaglioTraviSlc || P.PresCamTaglioTraviFondSlc || P.PresCamTaglioCiclicoTraviSlu ||
            P.PresCamTaglioCiclicoTraviFondSlu || P.PresCamTaglioCiclicoTraviSlc ||
            P.PresCamTaglioCiclicoTraviFondSlc || P.PresCamTaglioPilastri || P.PresCamTaglioCiclicoPilastri ||
            P.PresCamPilastri);
    b.V(18, 13, "Elementi in Legno", lineare && (P.PresColonneLegno || P.PresTraviLegno || (prima && P.PresLegno)));
    b.V(803, 13, "Elementi in Xlam", P.PresPareteXlam || P.PresPiastraXlam);
    b.V(19, 13, "Elementi in acciaio",
        lineare && (P.PresTraviAcciaio || P.PresColonneAcciaio || (prima && P.PresAcciaio)));
    b.V(1000, 13, "Elementi in Muratura", codice != vantor::TNormativa::Eurocodici && P.PresMuratura && lineare);
    b.V(157, 13, "Colonne composte acciaio - calcestruzzo", P.PresColonneComposte);

    // Input data.
    b.V(22, 0, "Dati");
    b.V(23, 22, "Dati generali");
    b.V(24, 22, "Elenco e caratteristiche dei materiali");
    b.V(256, 22, "Elenco e caratteristiche delle colonne stratigrafiche",
        P.PresTraviFondazione || P.PresPlateeFondazione || P.PresPlinti || P.PresPaliFondazione);
    b.V(25, 22, "Elenco dei carichi");
    b.V(26, 25, "Pesi Propri ed Elenco tipi solai");
    b.V(27, 25, "Carichi permanenti");
    b.V(28, 25, "Carichi variabili");
    // Offered without a calculation too: the run then says why it is missing.
    b.V(29, 25, "Pesi Totali Impalcati", P.PresPesiImpalcati || !CalcoloDisponibile());
    b.V(201, 25, "Pressione Terreno Pareti", P.PresPressioneTerrenoPareti);
    b.V(1850, 25, "Azione del Vento", P.PresVento);
    b.V(1851, 25, "Carico della Neve", P.PresNeve);
    b.V(30, 22, "Elenco e caratteristiche delle Sezioni Trasversali");
    b.V(521, 22, "Elenco e caratteristiche delle Sezioni Xlam", P.PresPareteXlam || P.PresPiastraXlam);
    if (b.V(1408, 22, "Elenco e caratteristiche dei consolidamenti",
            PGA && (P.PresConsolidamentiFondazione || P.PresConsolidamentiElevazione))) {
        b.V(1409, 1408, "Consolidamenti in elevazione", P.PresConsolidamentiElevazione);
        b.V(1400, 1408, "Consolidamenti in fondazione", P.PresConsolidamentiFondazione);
    }
    b.V(31, 22, "Geometria Struttura");
    b.V(255, 31, "Fili fissi");
    b.V(32, 31, "Caratteristiche Nodi");
    b.V(33, 31, "Caratteristiche Aste");
    b.V(280, 31, "Caratteristiche Piastre",
        P.PresPiastreCA || P.PresPareteCAGenerica || P.PresMuratura || P.PresMuraturaArmata || P.PresPareteCARegolare ||
            P.PresPareteXlam || P.PresPiastraXlam);
    b.V(34, 31, "Carichi ripartiti sugli elementi");
    b.V(250, 31, "Carichi termici sugli elementi", termici);
    b.V(1650, 31, "Pretensione sugli elementi", P.PresPretensione);
    b.V(35, 31, "Carichi concentrati sugli elementi", P.PresCarichiConcentrati);

    // Results.
    b.V(36, 0, "Risultati di Calcolo");
    if (NLS || tutti) {
        b.V(82, 36, "Risultati del calcolo non lineare");
        b.V(85, 82, "Calcolo della curva di capacità della struttura");
        b.V(88, 82, "Sistema bi-lineare equivalente");
        b.V(91, 82, "Verifiche");
        b.V(94, 91, "Verifiche calcolo globale della struttura agli SLU");
        b.V(97, 91, "Verifiche calcolo globale della struttura agli SLC", slc);
        b.V(46, 91, "Verifiche calcolo globale della struttura agli SLD", sld);
        b.V(47, 91, "Verifiche calcolo globale della struttura agli SLO", slo);
    }
    // The three assessment groups share one shape.
    auto gruppoValutazione = [&](int quale, int radice, const char* titolo) {
        // quale: 0 SLV, 1 SLC, 2 SLD Res.
        auto id = [&](int slv_, int slc_, int sldr) { return quale == 0 ? slv_ : quale == 1 ? slc_ : sldr; };
        const bool slvG = quale == 0;
        // The bending the check did, as the column records hold it.
        const bool rd = P.FlessioneRettaPilastri();
        auto RD = [&](const std::string& r, const std::string& dv) { return rd ? r : dv; };
        b.V(radice, 36, titolo);
        if (quale != 2)
            b.V(id(79, 1008, 0), radice, "Cinematismi nodali");
        b.V(id(82, 1009, 2083), radice, "Sforzo Normale");
        b.V(id(85, 1010, 2084), radice, "Momento Torcente");
        b.V(id(88, 1011, 2085), radice, "Momento Flettente X-Z");
        b.V(id(91, 1012, 2086), radice, "Taglio X-Z");
        b.V(id(94, 1013, 2009), radice, "Momento Flettente X-Y");
        b.V(id(97, 1014, 2010), radice, "Taglio X-Y");
        b.V(id(192, 1015, 2011), radice, "Pareti", walls);
        b.V(id(195, 1016, 2012), radice, "Piastre", P.PresPiastreCA);
        b.V(id(350, 1017, 2013), radice, "Reazioni Vincolari", P.PresVincoliMolle);
        b.V(id(103, 1018, 2014), radice, "Tensioni sul Terreno", P.PresTensioniTerreno);
        const int nodi = id(555, 556, 2015);
        if (b.V(nodi, radice, "Verifiche Nodi", P.PresNodiStrutturali && (!slvG || interv != 3))) {
            b.V(id(257, 1025, 2016), nodi, "Verifica Nodo");
            b.V(id(1113, 1085, 2017), nodi, "Verifica Nodo FRP", P.PresFrpNodi);
            b.V(id(1405, 1406, 2018), nodi, "Verifica Nodo CAM", P.PresCamNodi);
        }
        const int aste = id(106, 1019, 2019);
        b.V(aste, radice, "Verifica Aste");
        const int pil = id(107, 1020, 2020);
        if (b.V(pil, aste, "Pilastri", P.PresPilastriCA || P.PresColonneComposte || (slvG && P.PresColonneLegno))) {
            const int pca = id(108, 1021, 2021);
            if (b.V(pca, pil, "Pilastri in C.A.", P.PresPilastriCA)) {
                const bool tg = slvG || P.PresTaglioPilastriCA;
                b.V(id(109, 1022, 2022), pca, RD("Flessioni Composte Rette", "Flessione Composta Deviata"),
                    P.PresFlessionePilastriCA);
                b.V(id(1110, 1082, 2023), pca,
                    RD("Flessioni Composte Rette FRP", "Flessione Composta Deviata FRP"), P.PresFrpFlessionePilastri);
                b.V(id(1092, 1096, 2024), pca,
                    RD("Flessioni Composte Rette Incamiciatura Acciaio", "Flessione Composta Deviata Incamiciatura Acciaio"),
                    P.PresIncamiciaturaFlessionePilastri);
                if (slvG)
                    b.V(1691, pca,
                        RD("Flessioni Composte Rette Pilastri CAM", "Flessione Composta Deviata Pilastri CAM"),
                        P.PresCamPilastri);
                b.V(id(1290, 1294, 2025), pca,
                    RD("Flessioni Composte Rette Pilastri con Ringrossi in CA",
                       "Flessione Composta Deviata Pilastri con Ringrossi in CA"),
                    P.PresRingrossiPilastri);
                b.V(id(266, 1023, 2026), pca, "Capacità deformazione", P.PresCapDefDsPilastriCA);
                b.V(id(2096, 2097, 2098), pca, "Capacità deformazione Pilastri Rinforzati",
                    P.PresCapDefDsPilastriRinforzati);
                b.V(id(110, 1024, 2029), pca, "Taglio", P.PresTaglioPilastriCA);
                if (slvG)
                    b.V(2075, pca, "Taglio in condizioni cicliche",
                        P.PresTaglioPilastriCA && pr.Varie.VerTaglio_C8_7_2_8);
                b.V(id(1112, 1084, 2030), pca, "Taglio FRP", P.PresFrpTaglioPilastri && tg);
                b.V(id(1094, 1098, 2031), pca, "Taglio Incamiciatura Acciaio", P.PresIncamiciaturaTaglioPilastri && tg);
                b.V(id(1298, 1299, 2032), pca, "Taglio CAM", P.PresCamTaglioPilastri && tg);
                b.V(id(2076, 2077, 2078), pca, "Taglio CAM in condizioni cicliche", P.PresCamTaglioCiclicoPilastri && tg);
                b.V(id(1291, 1295, 2033), pca, "Taglio Pilastri con Ringrossi in CA", P.PresRingrossiPilastri && tg);
                // The damage-limit checks the SLV run made of the columns,
                // as of the spans below.
                if (slvG && b.V(321, pca, "SLD", P.PresSldPilastriCA)) {
                    b.V(450, 321, RD("Flessioni Composte Rette", "Flessione Composta Deviata"));
                    b.V(455, 321, "Taglio");
                }
            }
        }
        const int trel = id(120, 1036, 2037);
        if (b.V(trel, aste, "Travi di Elevazione", P.PresTraviCA || P.PresTraviSER || P.PresTraviLegno)) {
            const int tca = id(121, 1037, 2038);
            if (b.V(tca, trel, "Travi in C.A.", P.PresTraviCA)) {
                const bool fl = slvG || P.PresFlessioneTraviCA;
                const bool tg = slvG || P.PresTaglioTraviCA;
                b.V(id(122, 1038, 2039), tca, "Flessione Composta", P.PresFlessioneTraviCA);
                b.V(id(1114, 1086, 2040), tca, "Flessione Composta FRP",
                    slvG         ? P.PresFrpFlessioneTraviSlu
                    : quale == 1 ? fl && P.PresFrpFlessioneTraviSlc
                                 : fl && P.PresFrpFlessioneTraviSldRes);
                b.V(id(1350, 1352, 2041), tca, "Flessione Composta CAM",
                    slvG ? P.PresCamFlessioneTraviSlu : fl && P.PresCamFlessioneTraviSlc);
                b.V(id(1292, 1296, 2042), tca, "Flessione Composta Travi con Ringrossi in CA",
                    P.PresRingrossiTravi && fl);
                b.V(id(262, 1039, 2043), tca, "Capacità deformazione", P.PresCapDefDsTraviCA);
                b.V(id(2099, 2100, 2101), tca, "Capacità deformazione Travi Rinforzate FRP",
                    P.PresCapDefDsTraviRinforzate);
                b.V(id(123, 1040, 2045), tca, "Taglio", P.PresTaglioTraviCA);
                if (slvG)
                    b.V(2074, tca, "Taglio in condizioni cicliche", P.PresTaglioTraviCA && pr.Varie.VerTaglio_C8_7_2_8);
                b.V(id(1116, 1088, 2046), tca, "Taglio FRP",
                    slvG ? P.PresFrpTaglioTraviSlu : tg && P.PresFrpTaglioTraviSlc);
                b.V(id(1351, 1353, 2047), tca, "Taglio CAM",
                    slvG ? P.PresCamTaglioTraviSlu : tg && P.PresCamTaglioTraviSlc);
                b.V(id(2079, 2080, 2081), tca, "Taglio CAM in condizioni cicliche",
                    slvG ? P.PresCamTaglioCiclicoTraviSlu : tg && P.PresCamTaglioCiclicoTraviSlc);
                b.V(id(1293, 1297, 2048), tca, "Taglio Travi con Ringrossi in CA", P.PresRingrossiTravi && tg);
                // The damage-limit checks the SLV run made of the spans
                // (their records hold them beside the ultimate ones): the
                // new design's chapters, which read those fields. The run
                // checks the SLD shear with the SLD bending; records of an
                // earlier run may hold the bending alone, so the shear's
                // chapter only where the blocks hold it.
                if (slvG && b.V(325, tca, "SLD", P.PresSldTraviCA)) {
                    b.V(451, 325, "Flessione Composta");
                    b.V(456, 325, "Taglio", P.PresSldTaglioTraviCA);
                }
            }
        }
        b.V(id(114, 1026, 2034), aste, "Aste in Legno", P.PresTraviLegno || P.PresColonneLegno);
        const int acc = id(135, 1027, 2035);
        if (b.V(acc, aste, "Aste in acciaio", P.PresTraviAcciaio || P.PresColonneAcciaio))
            b.V(id(1100, 1029, 2036), acc, "Verifiche generiche");
        const int tf = id(136, 1052, 2053);
        if (b.V(tf, aste, "Travi di Fondazione in C.A.", P.PresTraviFondazione)) {
            b.V(id(137, 1053, 2054), tf, "Flessione Composta", P.PresFlessioneTraviFond);
            b.V(id(1117, 1089, 2055), tf, "Flessione Composta FRP",
                P.PresFlessioneTraviFond && (slvG ? P.PresFrpFlessioneTraviFondSlu : P.PresFrpFlessioneTraviFondSlc));
            if (slvG)
                b.V(1355, tf, "Flessione Composta CAM", P.PresCamFlessioneTraviFondSlu);
            b.V(id(1401, 1403, 2056), tf, "Flessione Composta Travi con Ringrossi in CA", P.PresRingrossiTraviFond);
            b.V(id(264, 1054, 2057), tf, "Capacità deformazione", P.PresCapDefDsTraviFond);
            b.V(id(1118, 1090, 2058), tf, "Capacità deformazione Travi Rinforzate FRP",
                P.PresCapDefDsTraviFondRinforzate);
            b.V(id(138, 1055, 2059), tf, "Taglio", P.PresTaglioTraviFond);
            if (slvG) {
                b.V(1119, tf, "Taglio FRP", P.PresTaglioTraviFond && P.PresFrpTaglioTraviFondSlu);
                b.V(1356, tf, "Taglio CAM", P.PresTaglioTraviFond && P.PresCamTaglioTraviFondSlu);
                b.V(2082, tf, "Taglio CAM in condizioni cicliche",
                    P.PresTaglioTraviFond && P.PresCamTaglioCiclicoTraviFondSlu);
            }
            b.V(id(1402, 1404, 2061), tf, "Taglio Travi con Ringrossi in CA", P.PresRingrossiTraviFond);
            if (slvG && b.V(327, tf, "SLD", P.PresSldTraviFond)) {
                b.V(452, 327, "Resistenza a Flessione SLD");
                b.V(457, 327, "Taglio", P.PresSldTaglioTraviFond);
            }
        }
        const int vp = id(278, 1056, 2062);
        if (b.V(vp, radice, "Verifica Pareti", walls)) {
            b.V(id(279, 1057, 2063), vp, "Pareti C.A", P.PresPareteCAGenerica || P.PresPareteCARegolare);
            b.V(id(199, 1058, 2064), vp, "Pareti in Muratura", P.PresMuratura);
        }
        const int vpi = id(145, 1059, 2065);
        if (b.V(vpi, radice, "Verifica Piastre", P.PresPiastreCA)) {
            b.V(id(164, 1060, 2066), vpi, "Dati generali");
            b.V(id(165, 1061, 2067), vpi, "Flessione");
            b.V(id(166, 1062, 2068), vpi, "Taglio");
        }
    };
    if (lineare && (PGA || tutti)) {
        b.V(1777, 36, "Classificazione elementi esistenti", interv != 3);
        gruppoValutazione(0, 78, "Stati Limite SLV");
        if (slc || tutti)
            gruppoValutazione(1, 1007, "Stati Limite SLC");
    }
    if (lineare && (!PGA || tutti)) {
        // Condition results.
        if (b.V(37, 36, "Risultati Condizioni", true, true)) {
            struct TCond {
                int id;
                std::string didascalia;
                bool c;
                int k, s, r, w, p;
            };
            const std::vector<TCond> fisse = {
                {38, NTC ? "Carichi Permanenti G1" : "Carichi permanenti", true, 39, 40, 41, 172, 173},
                {304, "Carichi Permanenti G2", NTC, 305, 306, 307, 308, 309},
                {42, "Carichi d'Esercizio", true, 43, 44, 45, 174, 175},
                {46, "Delta Termico", termici, 47, 48, 49, 176, 177},
                {238, "Torsione Accidentale X", SISMA, 239, 240, 241, 242, 243},
                {244, "Torsione Accidentale Y", SISMA, 245, 246, 247, 248, 249},
                {50, "Sisma X", SISMA, 51, 52, 53, 178, 179},
                {54, "Sisma Y", SISMA, 55, 56, 57, 180, 181},
                {58, "Sisma Z", SISMA && P.SismaVerticale, 59, 60, 61, 182, 183},
            };
            auto figli = [&](int padre, int k, int s, int r, int w, int p) {
                b.V(k, padre, "Cinematismi nodali", true, true);
                b.V(s, padre, "Sollecitazioni", true, true);
                b.V(r, padre, "Reazioni Vincolari", P.PresVincoliMolle, true);
                b.V(w, padre, "Pareti", anyWall, true);
                b.V(p, padre, "Piastre", anyPlate, true);
            };
            for (const auto& c : fisse)
                if (b.V(c.id, 37, c.didascalia, c.c, true))
                    figli(c.id, c.k, c.s, c.r, c.w, c.p);
            const int nAz = tutti ? nubrel::MaxAzioniUtente : std::min<int>(d.Azioni.NumAzioniUtente, nubrel::MaxAzioniUtente);
            for (int i = 1; i <= nAz; ++i) {
                const int base = 3001 + 4 * (i - 1), par = 3501 + 2 * (i - 1);
                b.V(base, 37, "condizione " + d.Azioni.Nomi[i], true, true);
                figli(base, base + 1, base + 2, base + 3, par, par + 1);
            }
        }
        if (b.V(78, 36, "Inviluppi", true, true)) {
            if (b.V(79, 78, "Cinematismi nodali", true, true)) {
                b.V(80, 79, NTC ? "SLV" : "SLU", true, true);
                b.V(310, 79, "SLC", NTC && slc, true);
                b.V(302, 79, "SLD", NTC && SISMA && sld, true);
                b.V(311, 79, "SLO", NTC && SISMA && slo, true);
                b.V(81, 79, "SLE", sleAttive, true);
            }
            b.V(82, 78, "Sforzo Normale", true, true);
            b.V(85, 78, "Momento Torcente", true, true);
            b.V(88, 78, "Momento Flettente X-Z", true, true);
            b.V(91, 78, "Taglio X-Z", true, true);
            b.V(94, 78, "Momento Flettente X-Y", true, true);
            b.V(97, 78, "Taglio X-Y", true, true);
            if (b.V(100, 78, "Reazioni Vincolari", P.PresVincoliMolle, true)) {
                b.V(101, 100, NTC ? "SLV" : "SLU", true, true);
                b.V(312, 100, "SLC", NTC && slc, true);
                b.V(303, 100, "SLD", NTC && SISMA && sld, true);
                b.V(102, 100, "SLE", sleAttive, true);
            }
            if (b.V(192, 78, "Pareti", anyWall, true)) {
                b.V(193, 192, NTC ? "SLV" : "SLU", true, true);
                b.V(314, 192, "SLC", NTC && slc, true);
                b.V(315, 192, "SLD", NTC && SISMA && sld, true);
                b.V(316, 192, "SLO", NTC && SISMA && slo, true);
                b.V(194, 192, "SLE", sleAttive, true);
            }
            if (b.V(195, 78, "Piastre", anyPlate, true)) {
                b.V(196, 195, NTC ? "SLV" : "SLU", true, true);
                b.V(317, 195, "SLC", NTC && slc, true);
                b.V(318, 195, "SLD", NTC && SISMA && sld, true);
                b.V(319, 195, "SLO", NTC && SISMA && slo, true);
                b.V(197, 195, "SLE", sleAttive, true);
            }
        }
        if (b.V(850, 36, "Combinazioni")) {
            b.V(851, 850, "Sforzo Normale");
            b.V(852, 850, "Momento Torcente");
            b.V(853, 850, "Momento Flettente X-Z");
            b.V(854, 850, "Taglio X-Z");
            b.V(855, 850, "Momento Flettente X-Y");
            b.V(856, 850, "Taglio X-Y");
            b.V(2001, 850, "Reazioni Vincolari", P.PresVincoliMolle, true);
        }
    }

    // Checks (linear analysis with check results).
    if (lineare && (RIS || tutti)) {
        b.V(535, 36, "Risultati Buckling", BucklingDisponibile());
        if (!PGA || tutti) {
            b.V(103, 0, "Tensioni sul Terreno", P.PresTensioniTerreno);
            // Only a model with beam-column joints has joint chapters.
            if (b.V(555, 0, "Verifiche Nodi", P.PresNodiStrutturali)) {
                b.V(1030, 555, "Gerarchia delle resistenze", gerarchia && P.PresGerarchiaNodi);
                if (!b.V(1001, 555, "Verifica Nodo", dutt == 1 || codice == vantor::TNormativa::DM2018))
                    b.V(1001, 555, "Controllo armatura nodo",
                        (dutt == 2 || dutt == 4) && codice != vantor::TNormativa::DM2018 && P.PresConfinamentoNodiSlu);
                b.V(301, 555, "Verifica Confinamento Nodi Travi-Pilastro", codice == vantor::TNormativa::Eurocodici && P.PresConfinamentoNodi);
            }
            // The heading only over members of some kind: a building of walls
            // alone would get it with nothing under it.
            b.V(106, 0, "Verifica Aste",
                P.PresPilastriCA || P.PresColonneComposte || P.PresTraviCA || P.PresTraviSER || P.PresTraviPrem ||
                    P.PresTraviLegno || P.PresColonneLegno || P.PresTraviAcciaio || P.PresColonneAcciaio ||
                    P.PresTraviFondazione || P.PresIsolatori);
            if (b.V(107, 106, "Pilastri", P.PresPilastriCA || P.PresColonneComposte)) {
                if (b.V(108, 107, "Pilastri in C.A.", P.PresPilastriCA)) {
                    const std::string rd =
                        P.FlessioneRettaPilastri() ? "Flessioni Composte Rette" : "Flessione Composta Deviata";
                    if (b.V(320, 108, NTC ? "SLV" : "SLU")) {
                        b.V(109, 320, rd);
                        b.V(110, 320, "Taglio");
                        b.V(2075, 320, "Taglio in condizioni cicliche", pr.Varie.VerTaglio_C8_7_2_8);
                        b.V(111, 320, "Torsione", pr.Slu.PilasCA.EseguiVerificaTorsione || P.PresTorsionePilastri);
                        b.V(257, 320, "Taglio - Torsione", pr.Slu.PilasCA.EseguiVerificaTaglioTorsione && NTC);
                        b.V(112, 320, "Stabilità elastica", P.PresStabilitaPilastri);
                        b.V(2004, 320, "Dettagli costruttivi per la duttilità", P.PresDettagliDuttilitaPilastri);
                        b.V(2069, 320, "Duttilità", P.PresDuttilitaPilastri);
                        b.V(266, 320, "Capacità deformazione", P.PresCapDefDsPilastriCA);
                        if (!b.V(300, 320, "Resistenza max a compressione sezione cls", NTC && P.PresCompressioneMaxPilastri))
                            b.V(300, 320, "Sforzo Assiale Normalizzato", codice == vantor::TNormativa::Eurocodici && P.PresCompressioneMaxPilastri);
                    }
                    if (b.V(321, 108, "SLD", P.PresSldPilastriCA || pr.Sld.EseguiResistenza)) {
                        b.V(450, 321, rd);
                        b.V(455, 321, "Taglio");
                    }
                    const auto& s = pr.Sle.PilasCA;
                    const bool tens = s.Rara.TensioniEse || s.Freq.TensioniEse || s.Perm.TensioniEse;
                    const bool fess = s.Rara.Fessurazione || s.Freq.Fessurazione || s.Perm.Fessurazione;
                    if (b.V(322, 108, "SLE", tens || fess)) {
                        b.V(113, 322, checkdata::DescrizioneStatoTensionale(codice), tens);
                        b.V(1701, 322, "Fessurazione", fess);
                    }
                }
                if (b.V(159, 107, "Colonne composte acciaio - calcestruzzo", P.PresColonneComposte)) {
                    b.V(160, 159, "Verifiche");
                    b.V(161, 159, "Gerarchia delle resistenze");
                    b.V(162, 159, "Controllo armatura nodo");
                }
            }
            if (b.V(120, 106, "Travi di Elevazione", P.PresTraviCA || P.PresTraviSER || P.PresTraviPrem)) {
                if (b.V(121, 120, "Travi in C.A.", P.PresTraviCA)) {
                    const auto& t = pr.Slu.TraveCA;
                    if (b.V(323, 121, NTC ? "SLV" : "SLU")) {
                        b.V(122, 323, "Flessione Composta");
                        b.V(123, 323, "Taglio");
                        b.V(2074, 323, "Taglio in condizioni cicliche", pr.Varie.VerTaglio_C8_7_2_8);
                        b.V(536, 323, "Taglio travi di accoppiamento", P.PresTraviAccoppiamento);
                        b.V(124, 323, "Torsione", t.EseguiVerificaTorsione || P.PresTorsioneTraviCA);
                        b.V(258, 323, "Taglio - Torsione", t.EseguiVerificaTaglioTorsione && NTC);
                    }
                    if (b.V(325, 121, "SLD", P.PresSldTraviCA || pr.Sld.EseguiResistenza)) {
                        b.V(451, 325, "Flessione Composta");
                        b.V(456, 325, "Taglio");
                        b.V(2070, 325, "Torsione", t.EseguiVerificaTorsione);
                        b.V(2071, 325, "TaglioTorsione", t.EseguiVerificaTaglioTorsione && NTC);
                    }
                    const auto& s = pr.Sle.TraveCA;
                    if (b.V(324, 121, "SLE")) {
                        b.V(125, 324, "Deformabilità",
                            s.Rara.Deformabilita || s.Freq.Deformabilita || s.Perm.Deformabilita);
                        b.V(126, 324, checkdata::DescrizioneStatoTensionale(codice),
                            s.Rara.TensioniEse || s.Freq.TensioniEse || s.Perm.TensioniEse);
                        b.V(127, 324, "Fessurazione", s.Rara.Fessurazione || s.Freq.Fessurazione || s.Perm.Fessurazione);
                    }
                }
                if (b.V(1785, 120, "Travi PREM", P.PresTraviPrem))
                    b.V(1786, 1785, "Flessione Composta");
                b.V(163, 120, "Travi SER", P.PresTraviSER);
            }
            b.V(114, 106, "Aste in Legno", P.PresTraviLegno || P.PresColonneLegno);
            if (b.V(135, 106, "Aste in acciaio", P.PresTraviAcciaio || P.PresColonneAcciaio)) {
                b.V(1100, 135, "Verifiche generiche");
                b.V(1101, 135, "Gerarchia delle resistenze", gerarchia);
                b.V(1600, 135, "Verifica degli spostamenti laterali",
                    (pr.Sld.EseguiVerificaR || pr.Sld.EseguiVerificaF || pr.Sld.EseguiVerificaQ) &&
                        (EsisteFileLavoro(".VerificaSLEr2") || EsisteFileLavoro(".VerificaSLEf2") ||
                         EsisteFileLavoro(".VerificaSLEq2")) &&
                        (EsisteFileLavoro(".VerificaSLEr3") || EsisteFileLavoro(".VerificaSLEf3") ||
                         EsisteFileLavoro(".VerificaSLEq3")));
            }
            if (b.V(136, 106, "Travi di Fondazione in C.A.", P.PresTraviFondazione)) {
                const auto& t = pr.Slu.TraveCA;
                if (b.V(326, 136, NTC ? "SLV" : "SLU")) {
                    b.V(137, 326, "Flessione Composta");
                    b.V(138, 326, "Taglio");
                    b.V(139, 326, "Torsione", t.EseguiVerificaTorsione || P.PresTorsioneTraviFond);
                    b.V(259, 326, "Taglio - Torsione", t.EseguiVerificaTaglioTorsione && NTC);
                }
                if (b.V(327, 136, "SLD", P.PresSldTraviFond || pr.Sld.EseguiResistenza)) {
                    b.V(452, 327, "Resistenza a Flessione SLD");
                    b.V(457, 327, "Taglio");
                }
                const auto& s = pr.Sle.TraveCA;
                if (b.V(2090, 136, "SLE")) {
                    b.V(140, 2090, checkdata::DescrizioneStatoTensionale(codice),
                        s.Rara.TensioniEse || s.Freq.TensioniEse || s.Perm.TensioniEse);
                    b.V(141, 2090, "Fessurazione", s.Rara.Fessurazione || s.Freq.Fessurazione || s.Perm.Fessurazione);
                }
            }
            b.V(251, 106, "Isolatori sismici", P.PresIsolatori);
        }
        if ((NTC && PGA && sld) || tutti)
            gruppoValutazione(2, 2004, "Stati Limite SLD Res");
        if (pr.Sld.EseguiVerifica || tutti) {
            const bool tipoVer = pr.Sld.TipoVerifica != 0;
            if ((PGA && SISMA) || tutti) {
                const char* t142 = codice == vantor::TNormativa::Eurocodici ? "Stati Limite DL" : codice == vantor::TNormativa::DM2018 ? "Verifica SLD Rig" : "Stati Limite SLD";
                auto gruppoDl = [&](int radice, int k, int aste, int pil, int tfond, int tel, int par, int pca,
                                    int k2, int v2, bool murOk) {
                    if (tipoVer || tutti) {
                        b.V(k, radice, "Cinematismi nodali");
                        if (b.V(aste, radice, "Verifiche Aste",
                                P.PresCapDefDlPilastriCA || P.PresCapDefDlTraviCA || P.PresCapDefDlTraviFond)) {
                            b.V(pil, aste, "Capacità Deformazione Pilastri", P.PresCapDefDlPilastriCA);
                            b.V(tfond, aste, "Capacità Deformazione Travi di Fondazione", P.PresCapDefDlTraviFond);
                            b.V(tel, aste, "Capacità Deformazione Travi di Elevazione", P.PresCapDefDlTraviCA);
                        }
                        if (b.V(par, radice, "Verifica Pareti",
                                (P.PresPareteCAGenerica || P.PresPareteCARegolare || P.PresMuratura) && murOk))
                            b.V(pca, par, "Pareti C.A", P.PresPareteCAGenerica || P.PresPareteCARegolare);
                    }
                    if (!tipoVer || tutti) {
                        b.V(k2, radice, "Cinematismi nodali");
                        b.V(v2, radice, "Verifica.");
                    }
                };
                if (b.V(142, 36, t142))
                    gruppoDl(142, 268, 267, 265, 263, 294, 144, 171, 2005, 2006, true);
                if ((NTC && slo) || tutti)
                    if (b.V(1063, 36, "Stati Limite SLO"))
                        gruppoDl(1063, 1064, 1073, 1074, 1075, 1076, 1077, 1078, 2007, 2008, P.PresMuratura || true);
            }
            if ((!PGA && SISMA) || tutti) {
                if (b.V(142, 36, codice == vantor::TNormativa::DM2008 ? "Verifica SLD (Spostamenti)" : codice == vantor::TNormativa::DM2018 ? "Verifica SLD Rig" : "Verifica SLD")) {
                    b.V(2005, 142, "Inviluppi dei Cinematismi nodali.");
                    b.V(2006, 142, "Verifica.");
                }
                const bool sloSp = InputMovraRel && checkdata::VerificaSLOSpostamentiAttiva(*InputMovraRel);
                if (b.V(458, 36, codice == vantor::TNormativa::DM2008 ? "Verifica SLO (Spostamenti)" : "Verifica SLO Rig", sloSp)) {
                    b.V(2007, 458, "Inviluppi dei Cinematismi nodali.");
                    b.V(2008, 458, "Verifica.");
                }
            }
        }
        if (!PGA || tutti) {
            if (b.V(143, 0, "Verifica Elementi Bidimensionali",
                    walls || P.PresPiastreCA || P.PresPareteDissipativa || P.PresPareteNonDissipativa ||
                        P.PresPareteXlam || P.PresPiastraXlam)) {
                if (b.V(144, 143, "Pareti",
                        walls || P.PresPareteDissipativa || P.PresPareteNonDissipativa || P.PresPareteXlam)) {
                    if (walls || P.PresPareteDissipativa || P.PresPareteNonDissipativa || tutti) {
                        b.V(1787, 144, "Pareti C.A");
                        b.V(1788, 1787, "PARETI DISSIPATIVE", P.PresPareteDissipativa);
                        b.V(1789, 1787, "Pareti non dissipative", P.PresPareteNonDissipativa);
                        b.V(170, 1787, "Pareti Generiche", P.PresPareteCAGenerica);
                        b.V(171, 1787, "Pareti Regolari", P.PresPareteCARegolare);
                        b.V(199, 144, "Pareti in Muratura", codice != vantor::TNormativa::Eurocodici && P.PresMuratura);
                        b.V(200, 144, "Pareti in Muratura Armata", codice != vantor::TNormativa::Eurocodici && P.PresMuraturaArmata);
                    }
                    b.V(800, 144, "Pareti in Xlam", P.PresPareteXlam);
                }
                if (b.V(145, 143, "Piastre", anyPlate)) {
                    if (b.V(802, 145, "Piastre in C.A.", P.PresPiastreCA)) {
                        b.V(164, 802, "Dati generali");
                        if (b.V(328, 802, NTC ? "SLV" : "SLU")) {
                            b.V(165, 328, "Flessione");
                            b.V(166, 328, "Taglio");
                            b.V(337, 328, "Punzonamento blocco secondario", P.PresPunzonamentoPiastre);
                            b.V(169, 328, "Capacità della sezione", P.PresCapacitaSezionePiastre);
                        }
                        if (b.V(329, 802, "SLD", NTC && (P.PresFlessioneSldPiastre || P.PresTaglioSldPiastre))) {
                            b.V(453, 329, "Resistenza a Flessione SLD", P.PresFlessioneSldPiastre);
                            b.V(454, 329, "Resistenza a Taglio SLD", P.PresTaglioSldPiastre);
                        }
                        const auto& s = pr.Sle.PlateeCA;
                        if (b.V(330, 802, "SLE")) {
                            b.V(167, 330, "Fessurazione", s.Rara.Fessurazione || s.Freq.Fessurazione || s.Perm.Fessurazione);
                            b.V(168, 330, "Tensioni di esercizio",
                                s.Rara.TensioniEse || s.Freq.TensioniEse || s.Perm.TensioniEse);
                        }
                    }
                    b.V(801, 145, "Piastre in Xlam", P.PresPiastraXlam);
                }
            }
        }
        // Annexes of the checks.
        const bool SOLAI = P.PresSolaiLateroCemento || P.PresSolaiProfilatiSecco || P.PresSolaiLamieraCollaborante ||
                           P.PresSolaiLamieraNonCollaborante || P.PresSolaiPredalle || P.PresBalconiLateroCemento ||
                           P.PresBalconiProfilatiSecco || P.PresBalconiLamieraCollaborante ||
                           P.PresBalconiLamieraNonCollaborante || P.PresBalconiPredalle || P.PresSolaiPutrelle ||
                           P.PresSolaiLegno || P.PresBalconiPutrelle || P.PresBalconiLegno || P.PresSolaiConsolidati ||
                           P.PresSolaiLegnoConsolidati;
        // Plinths of the model whose check records hold none (missing or
        // never checked): the annex is offered to say so.
        const TPlintiModelloRel plintiModello =
            RIS && !P.PresPlinti && !P.PresPaliFondazione && InputMovraRel ? PlintiDelModelloRel(*InputMovraRel)
                                                                            : TPlintiModelloRel{};
        const bool plintiSenzaRecord = plintiModello.Diretti || plintiModello.Pali;
        const bool FOND = ((P.PresPlinti || P.PresPlateeFondazione) && pr.Varie.Esegui_Verifica_capacita_portante) ||
                          P.PresPaliFondazione || plintiSenzaRecord;
        if (b.V(150, 0, "Allegati",
                SOLAI || FOND || P.PresAsteGeneriche || pr.Varie.Esegui_Martellamento ||
                    (pr.Varie.ControlloRegolatita_Esegui && !PGA) || P.PresVerificheTamponamenti ||
                    P.PresPericolositaBase)) {
            if (b.Allegato(151, 150, " (Verifica Solai e Balconi)", SOLAI)) {
                b.V(152, 151, "Verifica Solai (Latero Cemento - Latero Cemento con armatura a traliccio - PlastBau)",
                    P.PresSolaiLateroCemento);
                b.V(1121, 151, "Verifica Solai (Legno e Tavolato)", P.PresSolaiLegno);
                b.V(1521, 151, "Verifica Solai consolidati", P.PresSolaiConsolidati || P.PresSolaiLegnoConsolidati);
                if (!PGA || tutti) {
                    b.V(339, 151, "Verifica Solai (Predalle)", P.PresSolaiPredalle);
                    b.V(340, 151, "Verifica Solai (Lamiera Grecata Collaborante)", P.PresSolaiLamieraCollaborante);
                    b.V(341, 151, "Verifica Solai (Lamiera Grecata non Collaborante)", P.PresSolaiLamieraNonCollaborante);
                    b.V(342, 151, "Verifica Solai (Profilati Affiancati a Secco)", P.PresSolaiProfilatiSecco);
                    b.V(1120, 151, "Verifica Solai (Putrelle e Tavelloni)", P.PresSolaiPutrelle);
                    if (b.V(153, 151,
                            "Verifica Balconi (Latero Cemento - Latero Cemento con armatura a traliccio - PlastBau)",
                            P.PresBalconiLateroCemento)) {
                        b.V(154, 153, "Verifica Balconi più sollecitati", P.PresBalconiPiuSollecitati);
                        b.V(155, 153, "Verifica tutti i Balconi", true, P.PresBalconiPiuSollecitati);
                    }
                    b.V(343, 151, "Verifica Balconi (Predalle)", P.PresBalconiPredalle);
                    b.V(344, 151, "Verifica Balconi (Lamiera Grecata Collaborante)", P.PresBalconiLamieraCollaborante);
                    b.V(345, 151, "Verifica Balconi (Lamiera Grecata non Collaborante)",
                        P.PresBalconiLamieraNonCollaborante);
                    b.V(346, 151, "Verifica Balconi (Profilati Affiancati a Secco)", P.PresBalconiProfilatiSecco);
                    b.V(1122, 151, "Verifica Balconi (Putrelle e Tavelloni)", P.PresBalconiPutrelle);
                    b.V(1123, 151, "Verifica Balconi (Legno e Tavolato)", P.PresBalconiLegno);
                }
            }
            // Foundation beams and rafts alone also get the annex: it closes
            // with their soil factors and the global sliding and overturning.
            if (b.Allegato(156, 150, " (Verifica Plinti e Pali di fondazione)",
                           !PGA && (P.PresPlinti || P.PresPaliFondazione || plintiSenzaRecord ||
                                    P.PresTraviFondazione || P.PresPlateeFondazione))) {
                if (b.V(146, 156, "Verifica Plinti",
                        P.PresPlinti || plintiModello.Diretti || plintiModello.PaliTrivellati)) {
                    b.V(147, 146, "Condizione di carico più sollecitata");
                    b.V(148, 146, "Tutte le condizioni di carico", true, true);
                }
                b.V(198, 156, "Verifica Pali di Fondazione", P.PresPaliFondazione || plintiModello.Pali);
            }
            if (b.Allegato(252, 150, " (Risultati aste generiche)", P.PresAsteGeneriche)) {
                b.V(253, 252, "Sollecitazioni");
                b.V(254, 252, "Inviluppi", !PGA);
            }
        }
    }

    // Final annexes, for either analysis kind: children of 150 when it is
    // there, top-level items otherwise.
    auto padreAllegati = [&] { return b.Presente(150) ? 150 : 0; };
    if ((interv == 1 || interv == 2) && NLS && !b.Presente(150))
        b.V(150, 0, "Allegati");
    b.Allegato(277, padreAllegati(), " (Scheda PGA)", interv == 1);
    if (lineare) {
        b.Allegato(338, padreAllegati(), " (Verifica a Martellamento)", pr.Varie.Esegui_Martellamento && SISMA);
        if (NTC || tutti) {
            b.Allegato(1079, padreAllegati(), " (Scheda sintetica NTC)", RIS);
            b.Allegato(1080, padreAllegati(), " (Regolarità strutturale)",
                       SISMA && RIS && pr.Varie.ControlloRegolatita_Esegui && !PGA);
            b.Allegato(1081, padreAllegati(), " (Verifiche Tamponamenti)", RIS && P.PresVerificheTamponamenti);
            b.Allegato(1778, padreAllegati(), " (Pericolosità Sismica di Base)", P.PresPericolositaBase);
            b.Allegato(1784, padreAllegati(), " (Frecce Travi PREM)",
                       P.PresTraviPrem && EsisteFileLavoro(std::string(calcrun::SuffissoCalcolo) + "PREM1"));
        }
    }
    const bool armPGA = PGA && (P.PresPilastriCA || P.PresTraviCA || P.PresTraviFondazione || walls || P.PresPiastreCA);
    const bool armNLS = NLS && !PGA;
    if (armPGA || armNLS || tutti) {
        const int pa = padreAllegati();
        if (b.Allegato(1779, pa, " (Armature)")) {
            b.V(1780, 1779, "Pilastri", armNLS || P.PresPilastriCA);
            b.V(1781, 1779, "Travi", armNLS || P.PresTraviCA || P.PresTraviFondazione);
            b.V(1782, 1779, "Pareti", P.PresPareteCAGenerica || P.PresPareteCARegolare);
            b.V(1783, 1779, "Platee", P.PresPiastreCA);
        }
    }
    // Parts 4 and 5: the geotechnical report and the report on the foundations.
    const bool FONDAZIONI = InputMovraRel && !PianiConFondazioni(*InputMovraRel).empty();
    if (b.V(149, 0, "Relazione geotecnica", FONDAZIONI)) {
        b.V(1995, 149, "Descrizione dell'opera e degli interventi");
        b.V(1996, 149, "Relazione geotecnica (cap. 6 delle N.T.C.)");
    }
    if (b.V(1997, 0, "Relazione sulle fondazioni", FONDAZIONI)) {
        b.V(1998, 1997, "Strutture di fondazione e del suolo di fondazione");
        b.V(1999, 1997, "Sintesi e riepilogo dei risultati");
    }
    return std::move(b.voci_);
}

std::string DidascaliaParagrafo(int id)
{
    // The schema follows the model and the results in force: it is read at
    // each call (only for skipped paragraphs), never kept from an earlier model.
    for (const auto& p : SchemaParagrafi(true))
        if (p.id == id)
            return p.didascalia;
    return "Paragrafo " + std::to_string(id);
}

} // namespace report
