// The sub-drivers of the results and of the element checks.
#include "report/UScriviCapitoli.h"

#include <algorithm>
#include <string>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor/Formato.h"
#include "report/engine/UStatoRelazione.h"
#include "report/engine/USchemaParagrafi.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/existing/URelazione_VerifichePGA.h"
#include "report/members/URelazione_Verifiche.h"
#include "report/members/URelazione_Verifiche_Interno.h"
#include "report/members/URelazione_VerificheAcciaioLegno.h"
#include "report/members/URelazione_VerificheNodi.h"
#include "report/members/URelazione_VerifichePilastri.h"
#include "report/members/URelazione_VerificheTravi.h"
#include "report/results/URelazione_Risultati.h"
#include "report/results/URelazione_RisultatiPGA.h"
#include "report/results/URelazione_Risultati_Interno.h"
#include "report/results/URelazione_ValoriPGA.h"
#include "report/results/URelazione_VerificaSpostamenti.h"
#include "report/walls/URelazione_VerificheMuraturaArmata.h"
#include "report/walls/URelazione_VerifichePareteCA.h"
#include "report/walls/URelazione_VerifichePareti.h"
#include "report/walls/URelazione_VerifichePiastre.h"
#include "report/walls/URelazione_VerificheXlam.h"

namespace report {

using nubrel::TInputMovra;
using vantor::Format;
namespace v = vantor;

void ScriviCapitoliRisultati(const nubrel::TInputMovra& m)
{
    if (!ScriviCapitoliRisultatiCalcolo(m))
        return;
    // The SLV block of a linear assessment: its heading and its results by
    // combination; its checks follow the soil pressures.
    if (ParagrafoSelezionato(78, true)) {
        StampaTitoloStatiLimitePGA(0, m);
        RigaVuota(2);
        StampaImmaginiParagrafo(78);
    }
    ScriviRisultatiBloccoPGA(0, m);
}

namespace {

struct TRigaVerifiche {
    int id;
    const char* stato;
    void (*scrittore)(const nubrel::TInputMovra&);
};

const std::vector<TRigaVerifiche>& RigheVerifiche()
{
    static const std::vector<TRigaVerifiche> r = {
        {555, "Verifica Nodi...", [](const nubrel::TInputMovra&) { StampaTitoloVerificheNodi(); }},
        {1030, "Pilastri C.A. - Gerarchia delle resistenze...", StampaGerarchiaResistenzePilastri},
        {1001, "Pilastri C.A. - Verifica Nodo...", StampaParagrafoNodiPilastri},
        {301, "Pilastri C.A. - Verifica Confinamento Nodi Travi-Pilastro...", StampaConfinamentoNodiTraviPilastri},
        {106, "Verifica Aste...", [](const nubrel::TInputMovra&) { StampaTitoloVerificaAste(); }},
        {107, "Verifica Pilastri...", StampaTitoloPilastri},
        {108, "Verifica Pilastri in C.A....", StampaIntroVerifichePilastriCA},
        {109, "", StampaVerificheFlessionePilastri},
        {266, "Pilastri C.A. - Capacità Deformazione DS....", StampaVerificheSLUCapacitaDeformazionePilastri},
        {110, "Pilastri C.A. - Verifica a Taglio....", StampaVerificheTaglioPilastri},
        {2075, "Pilastri C.A. - Verifica a Taglio.... in condizioni cicliche", StampaVerificheTaglioCiclicoPilastri},
        {2004, "Pilastri C.A. - Dettagli costruttivi per la duttilità....", StampaDettagliDuttilitaPilastri},
        {2069, "Pilastri C.A. - Duttilità....", StampaVerificheDuttilitaPilastri},
        {111, "Pilastri C.A. - Verifica a Torsione....", StampaVerificheTorsionePilastri},
        {257, "Pilastri C.A. - Verifica a Taglio-Torsione....", StampaVerificheTaglioTorsioneNodiPilastri},
        {112, "Pilastri C.A. - Verifica a Stabilità Elastica....", StampaVerificheStabilitaPilastri},
        {300, "Pilastri C.A. - Verifica Sforzo Assiale normalizzato...", StampaSforzoAssialeNormalizzatoPilastri},
        {450, "", StampaVerificheSLDFlessionePilastri},
        {455, "Pilastri C.A. - Taglio...", StampaVerificheSLDTaglioPilastri},
        {113, "Pilastri C.A. - Verifica a Stato Tensionale...", StampaTensioniEsercizioPilastri},
        {1701, "Pilastri C.A. - Verifica a Fessurazione...", StampaFessurazionePilastri},
        {159, "Colonne composte acciaio - calcestruzzo...", [](const nubrel::TInputMovra&) { StampaTitoloColonneComposte(); }},
        {160, "Verifiche colonne composte acciaio - calcestruzzo...", StampaVerificheColonneComposte},
        {161, "Gerarchia delle resistenze...", StampaGerarchiaResistenzeColonneComposte},
        {162, "Gerarchia delle resistenze...", StampaControlloArmaturaNodiColonneComposte},
        {120, "Verifica Travi Elevazione...", StampaTitoloTraviElevazione},
        {121, "Verifica Travi C.A....", StampaIntroVerificheTraviElevazione},
        {122, "Travi C.A. - Verifica a Flessione Composta....", StampaVerificheFlessioneTraviElevazione},
        {123, "Travi C.A. - Verifica a Taglio....", StampaVerificheTaglioTraviElevazione},
        {2074, "Travi C.A. - Verifica a Taglio.... in condizioni cicliche", StampaVerificheTaglioCiclicoTraviElevazione},
        {536, "Verifica a Taglio per travi di accoppiamento...",
         [](const nubrel::TInputMovra& m) { StampaVerificheTaglioTraviAccoppiamento(m, StampaTabulati); }},
        {124, "Travi C.A. - Verifica a Torsione....",
         [](const nubrel::TInputMovra& m) { StampaVerificheTorsioneTraviElevazione(m, 1); }},
        {258, "Travi C.A. - Verifica a Taglio - Torsione....",
         [](const nubrel::TInputMovra& m) { StampaVerificheTaglioTorsioneTraviElevazione(m, 1); }},
        {451, "Travi C.A. - Verifica a Flessione Composta....",
         [](const nubrel::TInputMovra& m) { StampaVerificheSLDFlessioneTravi(0, m, StampaTabulati); }},
        {456, "Travi C.A. - Verifica a Taglio....", StampaVerificheSLDTaglioTraviElevazione},
        {2070, "Travi C.A. - Verifica a Torsione....",
         [](const nubrel::TInputMovra& m) { StampaVerificheTorsioneTraviElevazione(m, 2); }},
        {2071, "Travi C.A. - Verifica a Taglio - Torsione....",
         [](const nubrel::TInputMovra& m) { StampaVerificheTaglioTorsioneTraviElevazione(m, 2); }},
        {125, "Travi C.A. - Verifica a Deformabilità....",
         [](const nubrel::TInputMovra& m) { StampaVerificheDeformabilitaTraviElevazione(m, StampaTabulati); }},
        {126, "Travi C.A. - Verifica a Stato Tensionale....",
         [](const nubrel::TInputMovra& m) { StampaTensioniEsercizioTraviElevazione(m, StampaTabulati); }},
        {127, "Travi C.A. - Verifica a Fessurazione....",
         [](const nubrel::TInputMovra& m) { StampaFessurazioneTraviElevazione(m, StampaTabulati); }},
        {1785, "Travi PREM...", StampaTitoloTraviPrefabbricateMiste},
        {1786, "Travi PREM - Verifica a Fessurazione....",
         [](const nubrel::TInputMovra& m) { StampaVerificheFlessioneTraviPrefabbricateMiste(m, StampaTabulati); }},
        {136, "Verifica Travi Fondazione C.A....", StampaIntroVerificheTraviFondazione},
        {137, "Travi Fondazione C.A. - Verifica a Flessione Composta....", StampaVerificheFlessioneTraviFondazione},
        {138, "Travi Fondazione C.A. - Verifica a Taglio....",
         [](const nubrel::TInputMovra& m) { StampaVerificheTaglioTraviFondazione(m, 1); }},
        {139, "Travi Fondazione C.A. - Verifica a Torsione....", StampaVerificheTorsioneTraviFondazione},
        {259, "Travi Fondazione C.A. - Verifica a Taglio - Torsione....", StampaVerificheTaglioTorsioneTraviFondazione},
        {452, "Travi Fondazione C.A. - Verifica a Flessione Composta....",
         [](const nubrel::TInputMovra& m) { StampaVerificheSLDFlessioneTravi(1, m, StampaTabulati); }},
        {457, "Travi Fondazione C.A. - Verifica a Taglio....",
         [](const nubrel::TInputMovra& m) { StampaVerificheTaglioTraviFondazione(m, 2); }},
        {140, "Travi Fondazione C.A. - Verifica a Stato Tensionale....",
         [](const nubrel::TInputMovra& m) { StampaTensioniEsercizioTraviFondazione(m, StampaTabulati); }},
        {141, "Travi Fondazione C.A. - Verifica a Fessurazione....",
         [](const nubrel::TInputMovra& m) { StampaFessurazioneTraviFondazione(m, StampaTabulati); }},
        {114, "Verifica Pilastri in Legno...", [](const nubrel::TInputMovra& m) { StampaVerificheAsteLegno(0, m, StampaTabulati); }},
        {135, "Aste in acciaio...", StampaTitoloAsteAcciaio},
        // Steel chapters sit under the steel heading.
        {1100, "Verifica aste in acciaio...",
         [](const nubrel::TInputMovra& m) {
             if (ParagrafoSelezionato(135, false))
                 StampaVerificheGenerichePilastriAcciaio(0, m, StampaTabulati);
         }},
        {1101, "Gerarchia delle resistenze aste in acciaio...",
         [](const nubrel::TInputMovra& m) {
             if (ParagrafoSelezionato(135, false))
                 StampaGerarchiaResistenzeAste(m);
         }},
        {1600, "Verifica degli spostamenti laterali...",
         [](const nubrel::TInputMovra& m) {
             if (ParagrafoSelezionato(135, false))
                 StampaVerificaSpostamentiLaterali(m, StampaTabulati);
         }},
        {251, "Isolatori sismici....", [](const nubrel::TInputMovra& m) { StampaVerificheIsolatoriSismici(m, StampaTabulati); }},
        {143, "Verifica Elementi Bidimensionali....",
         [](const nubrel::TInputMovra&) { StampaTitoloElementiBidimensionali(); }},
        {144, "Verifica Pareti....", [](const nubrel::TInputMovra&) { StampaTitoloVerificaPareti(); }},
        {1788, "Verifica Pareti Dissipative....",
         [](const nubrel::TInputMovra& m) { StampaVerificaParetiCADissipazione(m, true, StampaTabulati); }},
        {1789, "Verifica Pareti Non Dissipative....",
         [](const nubrel::TInputMovra& m) { StampaVerificaParetiCADissipazione(m, false, StampaTabulati); }},
        {170, "Verifica Pareti Generiche....",
         [](const nubrel::TInputMovra& m) { StampaVerificaParetiGeneriche(m, StampaTabulati); }},
        {171, "Verifica Pareti Regolari....",
         [](const nubrel::TInputMovra& m) { StampaVerificaParetiRegolari(m, StampaTabulati); }},
        {199, "Verifica Pareti in Muratura....",
         [](const nubrel::TInputMovra& m) { StampaVerificaParetiMuratura(0, m, StampaTabulati); }},
        {200, "Verifica Pareti in Muratura Armata....",
         [](const nubrel::TInputMovra& m) { StampaVerificaParetiMuraturaArmata(m, StampaTabulati); }},
        {800, "Verifica Pareti Xlam....", [](const nubrel::TInputMovra& m) { StampaVerificaParetiXlam(m, StampaTabulati); }},
        {145, "Verifica Piastre....", [](const nubrel::TInputMovra&) { StampaTitoloVerificaPiastre(); }},
        {802, "Verifica Piastre in C.A....", [](const nubrel::TInputMovra&) { StampaTitoloPiastreCA(); }},
        {164, "Verifica Piastre - Dati Generali", [](const nubrel::TInputMovra& m) { StampaDatiGeneraliPiastre(5, m, StampaTabulati); }},
        {165, "Verifica Piastre - Flessione",
         [](const nubrel::TInputMovra& m) { StampaVerificheFlessionePiastre(5, 0, m, StampaTabulati); }},
        {166, "Verifica Piastre - Taglio",
         [](const nubrel::TInputMovra& m) { StampaVerificheTaglioPiastre(5, 0, m, StampaTabulati); }},
        {337, "Verifica Punzonamento blocco secondario",
         [](const nubrel::TInputMovra& m) { StampaVerifichePunzonamentoPiastre(m, StampaTabulati); }},
        {169, "Verifica Piastre - Capacità della sezione",
         [](const nubrel::TInputMovra& m) { StampaVerificheCapacitaSezionePiastre(m, StampaTabulati); }},
        {167, "Verifica Piastre - Fessurazione",
         [](const nubrel::TInputMovra& m) { StampaVerificheFessurazionePiastre(m, StampaTabulati); }},
        {168, "Verifica Piastre - Tensioni di Esercizio",
         [](const nubrel::TInputMovra& m) { StampaVerificheTensioniEsercizioPiastre(m, StampaTabulati); }},
        {453, "Verifica Piastre - Resistenza a Flessione SLD",
         [](const nubrel::TInputMovra& m) { StampaVerificheSLDFlessionePiastre(m, StampaTabulati); }},
        {454, "Verifica Piastre - Resistenza a Taglio SLD",
         [](const nubrel::TInputMovra& m) { StampaVerificheSLDTaglioPiastre(m, StampaTabulati); }},
        {801, "Verifica Piastre - Xlam", [](const nubrel::TInputMovra& m) { StampaVerifichePiastreXlam(m, StampaTabulati); }},
    };
    return r;
}

} // namespace

const std::vector<int>& ParagrafiVerifiche()
{
    static const std::vector<int> v = [] {
        std::vector<int> ids;
        for (const auto& r : RigheVerifiche())
            ids.push_back(r.id);
        for (int id : ParagrafiVerifichePGA())
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        return ids;
    }();
    return v;
}

bool ParagrafoVerificheConScrittore(int id, const nubrel::TInputMovra* m)
{
    // A non-linear static analysis gives these ids chapters of its own, not
    // written yet; an assessment writes its limit-state blocks.
    if (m && m->DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2)
        return false;
    // 171: the walls' chapter of the damage limit state (the drift part).
    if (m && !ProgettoNuovoVer(*m))
        return ParagrafoVerifichePGAConScrittore(id) || id == 171;
    bool presente = false;
    for (const auto& r : RigheVerifiche())
        presente = presente || r.id == id;
    return presente || (!m && ParagrafoVerifichePGAConScrittore(id));
}

void ScriviCapitoliVerifiche(const nubrel::TInputMovra& m)
{
    if (m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi == 2)
        return;
    if (!ProgettoNuovoVer(m)) {
        ScriviCapitoliVerifichePGA(m);
        return;
    }
    for (const auto& r : RigheVerifiche()) {
        if (RelazioneInterrotta() || !ParagrafoSelezionato(r.id, true))
            continue;
        std::string stato = r.stato;
        if (r.id == 1001) {
            const auto& c = m.DatiGenModello.StrutturaDatiGenerali.Codici;
            if (c.ClasseDuttilita != 1 && c.Normativa != vantor::TNormativa::DM2018)
                stato = "Pilastri C.A. - Controllo armatura nodo...";
        }
        if (r.id == 109 || r.id == 450)
            stato = FlessioneRettaPilastriVer() ? "Pilastri C.A. - Flessioni Composte Rette...."
                                                : "Pilastri C.A. - Flessione Composta Deviata....";
        if (MostraStatoRelazione)
            MostraStatoRelazione(stato);
        r.scrittore(m);
        StampaImmaginiParagrafo(r.id);
    }
}

namespace {

// The risk indicator of a damage-side limit state of an assessment (k 1
// SLD, 3 SLO): the capacity PGA over the site's PGA of the state.
void StampaIndicatoreRischioRis(const TInputMovra& m, int k)
{
    const double pga = PGACapacitaRelazione(m, k), rif = PGARiferimentoRelazione(m, k);
    const double alfa = rif > 0 ? pga / rif : 0.0;
    const std::string sl = k == 1 ? "SLD" : "SLO";
    ImpostaCarattereTesto();
    RigaVuota();
    StampaRigaFormattata("L’indicatore di rischio è dato dalla PGA (" + sl +
                             ") della struttura diviso per la PGA di riferimento.",
                         false, 3);
    StampaRigaRtfTabulata("PGA" + v::Rtf_P1 + sl + v::Rtf_P0 + " = " + Format("%1.4f", {pga}));
    StampaRigaRtfTabulata("PGA" + v::Rtf_P1 + "Rif," + sl + v::Rtf_P0 + " = " + Format("%1.4f", {rif}));
    StampaRigaFormattata("Indicatore di rischio = " + Format("%1.4f", {alfa}), false, 3);
    StampaRigaFormattata(alfa >= 1.0 ? "La verifica all’" + sl + " risulta soddisfatta."
                                     : "La verifica all’" + sl + " risulta non soddisfatta.",
                         false, 3);
}

// The damage (142) and operational (1063) chapters of an assessment: the
// heading with the capacity PGA of the state, the nodal displacements of
// each combination and the drift check with the risk indicator.
void ScriviVerificheSpostamentiValutazioneRis(const TInputMovra& m)
{
    const bool eurocodice = CodiceNormaRis(m) == vantor::TNormativa::Eurocodici;
    const bool perPiani = checkdata::PreferenzeVerifiche().Sld.TipoVerifica == 0;
    struct TBlocco {
        int radice, cin, cin2, verifica, k, s, aste, pilastri, traviFond, traviElev, pareti, paretiCA;
    };
    for (const TBlocco& b : {TBlocco{142, 2005, 268, 2006, 1, 1, 267, 265, 263, 294, 144, 171},
                             TBlocco{1063, 2007, 1064, 2008, 3, 9, 1073, 1074, 1075, 1076, 1077, 1078}}) {
        if (RelazioneInterrotta() || !ParagrafoSelezionato(b.radice, true))
            continue;
        const std::string sl = b.k == 3 ? "SLO" : eurocodice ? "DL" : "SLD";
        StatoRis("Stato Limite " + sl + "....");
        StampaIntestazione(2, " Verifica Stati Limite " + sl + " - " + TestoCapacitaPGARelazione(m, sl, b.k));
        for (int id : {b.cin, b.cin2})
            if (ApriParagrafoRis(id, "", "Cinematismi Nodali " + sl + "....")) {
                StampaCinematismiNodaliPGA(b.s, m, StampaTabulati);
                ChiudiParagrafoRis(id);
                break;
            }
        if (ApriParagrafoRis(b.verifica, "", "")) {
            StampaVerificaSpostamenti(m, b.k == 3, StampaTabulati);
            // The risk indicator of the SLO belongs to a vulnerability
            // assessment only.
            const bool rischio =
                b.k == 1 || m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento ==
                                nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
            if (perPiani && rischio)
                StampaIndicatoreRischioRis(m, b.k);
            RigaVuota(2);
            ChiudiParagrafoRis(b.verifica);
        }
        // The members' checks of the state: the columns' and the spans'
        // chord rotations against their rotation at yield.
        if (ParagrafoSelezionato(b.aste, true)) {
            if (ApriParagrafoRis(b.pilastri, "", "Pilastri C.A. - Capacità Deformazione " + sl + "....")) {
                StampaCapacitaDeformazionePilastriDL(b.s, m);
                ChiudiParagrafoRis(b.pilastri);
            }
            // The spans' chord rotations against theirs at yield.
            for (const auto& [id, fondazione] : {std::pair{b.traviFond, 1}, std::pair{b.traviElev, 0}})
                if (ApriParagrafoRis(id, "", std::string("Travi di ") + (fondazione ? "Fondazione" : "Elevazione") +
                                                 " C.A. - Capacità Deformazione " + sl + "....")) {
                    StampaCapacitaDeformazioneTraviDL(b.s, fondazione, m);
                    ChiudiParagrafoRis(id);
                }
            ChiudiParagrafoRis(b.aste);
        }
        // The walls' chord rotations against theirs at yield.
        if (ParagrafoSelezionato(b.pareti, true)) {
            if (ApriParagrafoRis(b.paretiCA, "", "Pareti C.A. - Capacità Deformazione " + sl + "....")) {
                StampaCapacitaDeformazionePareti(b.s, m);
                ChiudiParagrafoRis(b.paretiCA);
            }
            ChiudiParagrafoRis(b.pareti);
        }
        ChiudiParagrafoRis(b.radice);
    }
}

} // namespace

void ScriviVerificheSpostamenti(const TInputMovra& m)
{
    if (ValutazioneLineareRis(m) && m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
                                         nubrel::TTipoCalcoloIndicatore::MoltiplicatoreCritico) {
        const std::string motivo = MotivoRisultati();
        if (motivo.empty()) {
            ScriviVerificheSpostamentiValutazioneRis(m);
            return;
        }
        for (int id : {142, 1063})
            if (ParagrafoSelezionato(id, true)) {
                SaltatoRis(id, motivo);
                break;
            }
        return;
    }
    ScriviVerificheSpostamentiProgetto(m);
}

} // namespace report
