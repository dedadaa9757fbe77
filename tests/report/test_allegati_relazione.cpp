// The pounding and regularity annexes of the framed example's report: each
// prints what the global checks stored (the pounding record of the drift
// file, the regularity record), and a file that is missing or damaged gives
// one line instead of an outcome nobody computed.
#include <gtest/gtest.h>

#include "platform/vantor/Formato.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EsempioRelazione.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/global/UCheck_Struttura.h"
#include "checks/global/UVerificaSLD.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "report/UScriviRelazione.h"
#include "report/results/URelazione_Calcolo.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<esempio_test::TEsempioCalcolato>& EsempioAll()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e)
        e = esempio_test::EsempioCondiviso("report_allegati");
    return e;
}

struct TPrefAll {
    checkdata::TPreferenzeVerifiche prima = checkdata::PreferenzeVerifiche();
    ~TPrefAll() { checkdata::PreferenzeVerifiche() = prima; }
};

// The shared example's calculation and check states, given back when a test
// ends, so that no test reads the states another one left.
struct TStatiAll {
    explicit TStatiAll(esempio_test::TEsempioCalcolato& e)
        : stati(e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati), prima(stati)
    {
    }
    ~TStatiAll() { stati = prima; }
    nubrel::TStatiModello& stati;
    const nubrel::TStatiModello prima;
};

std::string RelazioneAll(esempio_test::TEsempioCalcolato& e, const std::string& nome, int id,
                         report::TEsitoRelazione& esito)
{
    report::ImpostaContestoRelazione(e.Modello, e.Calcolo.GetPSefInput(), e.Base, "allegati");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    EXPECT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
    report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    const fs::path rtf = fs::path(e.Base).parent_path() / nome;
    esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    return TestoDocumentoRtf(rtf);
}

// The rows of the first table after `etichetta`, cells split at '|'.
std::vector<std::vector<std::string>> RigheAll(const std::string& testo, const std::string& etichetta)
{
    std::vector<std::vector<std::string>> righe;
    const auto a = testo.find(etichetta);
    if (a == std::string::npos)
        return righe;
    std::istringstream s(testo.substr(a));
    std::string riga;
    std::getline(s, riga);
    while (std::getline(s, riga)) {
        if (riga.find('|') == std::string::npos) {
            if (!righe.empty())
                break;
            continue;
        }
        std::vector<std::string> celle;
        std::size_t p = 0;
        for (std::size_t b; (b = riga.find('|', p)) != std::string::npos; p = b + 1)
            celle.push_back(riga.substr(p, b - p));
        righe.push_back(celle);
    }
    return righe;
}

std::string Fmt(const char* f, double x)
{
    char b[64];
    std::snprintf(b, sizeof b, vantor::PrecisioneFissaPredefinita(f).c_str(), x); // the report's "%f": two decimals
    return b;
}

checks::TVerificaSLD VerificaMartellamento(esempio_test::TEsempioCalcolato& e)
{
    corlin::TVetDatiInviluppo def;
    e.Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e.Calcolo);
    auto& p = checkdata::PreferenzeVerifiche();
    p.Sld.EseguiVerifica = true;
    p.Sld.TipoVerifica = 0;
    p.Varie.Esegui_Martellamento = true;
    // X+: a 960 cm building estimated by formula, joint 10 cm; X-: a known
    // displacement of 1.5 cm, joint 3 cm; Y+ and Y-: no building.
    p.Varie.DatiMartel.E[0] = {10.0f, 0, 0.0f, 960.0f, 0.0f};
    p.Varie.DatiMartel.E[1] = {3.0f, 1, 1.5f, 640.0f, 0.0f};
    p.Varie.DatiMartel.E[2] = {};
    p.Varie.DatiMartel.E[3] = {};
    checks::TVerificaSLD v;
    v.VerificheSLD(e.Modello, e.Calcolo, inv, p, e.Base);
    e.Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    return v;
}

} // namespace

// The pounding table prints each side of the record; sides without a
// building read "Verifica non necessaria"; the text names the estimated
// and the known sides.
TEST(AllegatiRelazione, MartellamentoComeIlRecord)
{
    auto& e = EsempioAll();
    ASSERT_TRUE(e->Riuscito);
    TPrefAll ripristina;
    TStatiAll stati(*e);
    const auto v = VerificaMartellamento(*e);
    report::TEsitoRelazione esito;
    const std::string t = RelazioneAll(*e, "martellamento.rtf", 338, esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_NE(t.find("ALLEGATO A - (Verifica a Martellamento)."), std::string::npos) << t;
    EXPECT_NE(t.find("Per le direzioni X+ Y+ Y- , lo spostamento delle strutture adiacenti verrà stimato"),
              std::string::npos);
    EXPECT_NE(t.find("Per le direzioni X- , lo spostamento delle strutture adiacenti"), std::string::npos);
    // NTC 2018: the formula over g and the ultimate envelope.
    EXPECT_NE(t.find(" / 100) * ag * S / g "), std::string::npos);
    EXPECT_NE(t.find("inviluppo degli SLU."), std::string::npos);
    const auto r = RigheAll(t, "Esito\t\t: V = Verificato; NV = Non Verificato;");
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0][0], "Direzione");
    const char* dir[4] = {"X +", "X -", "Y +", "Y -"};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        const auto m = v.Slot[2].Martellamento[static_cast<std::size_t>(d)];
        const auto& c = r[static_cast<std::size_t>(d) + 1];
        ASSERT_EQ(c.size(), 7u);
        EXPECT_EQ(c[0], dir[d]);
        if (d < 2) {
            EXPECT_EQ(c[1], Fmt("%1.1f", m.QuotaVer));
            EXPECT_EQ(c[2], Fmt("%1.2f", m.SSt));
            EXPECT_EQ(c[3], Fmt("%1.2f", m.SEdEs));
            EXPECT_EQ(c[4], Fmt("%1.2f", m.STot));
            EXPECT_EQ(c[5], Fmt("%1.1f", m.SpesGiunto));
            EXPECT_EQ(c[6], m.Esito != 0 ? "V" : "NV");
        } else {
            EXPECT_EQ(c[1], "-");
            EXPECT_EQ(c[6], "Verifica non necessaria");
        }
    }
    // The known side carries the given displacement.
    EXPECT_EQ(r[2][3], "1.50");
}

// A drift file without its pounding record, and no drift file at all.
TEST(AllegatiRelazione, MartellamentoSenzaFileUnaRiga)
{
    auto& e = EsempioAll();
    ASSERT_TRUE(e->Riuscito);
    TPrefAll ripristina;
    TStatiAll stati(*e);
    VerificaMartellamento(*e);
    const std::string file = e->Base + ".VerificaSLD";
    fs::resize_file(file, 2 * sizeof(checks::TVerificaSLD_Dati) + 10);
    report::TEsitoRelazione esito;
    std::string t = RelazioneAll(*e, "martellamento_corto.rtf", 338, esito);
    EXPECT_NE(t.find("Il file della verifica a martellamento è danneggiato o incompleto"), std::string::npos) << t;
    ASSERT_EQ(esito.saltati.size(), 1u);
    EXPECT_EQ(esito.saltati[0].id, 338);
    EXPECT_EQ(t.find("Verifica non necessaria"), std::string::npos);
    fs::remove(file);
    t = RelazioneAll(*e, "martellamento_mancante.rtf", 338, esito);
    EXPECT_NE(t.find("Verifica a martellamento non eseguita"), std::string::npos) << t;
}

// The regularity annex prints the record of the global checks: centres,
// ratio of the sides, storey changes, θ; a damaged record gives one line.
TEST(AllegatiRelazione, RegolaritaComeIlRecord)
{
    auto& e = EsempioAll();
    ASSERT_TRUE(e->Riuscito);
    TPrefAll ripristina;
    TStatiAll stati(*e);
    auto& p = checkdata::PreferenzeVerifiche();
    p.Varie.ControlloRegolatita_Esegui = true;
    p.Varie.ControlloRegolatita_StimaTipologia = true;
    p.Varie.ControlloRegolatita_EffettoImperfezioni = true;
    p.Varie.CalcolaCoeffTeta = true;
    corlin::TVetDatiInviluppo def;
    e->Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e->Calcolo);
    checks::TdatiStruCA r;
    checks::EseguiControlliStruttura(true, false, true, true, e->Modello, e->Calcolo, inv, r, nullptr);
    r.Salva(e->Base + checks::SuffissoCtrlStru);
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;

    report::TEsitoRelazione esito;
    const std::string t = RelazioneAll(*e, "regolarita.rtf", 1080, esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_NE(t.find("ALLEGATO A - (Regolarità Strutturale)"), std::string::npos) << t;
    // NTC 2018: criteria a) to c) in plan, d) to g) in height.
    EXPECT_NE(t.find("a) la distribuzione di masse e rigidezze"), std::string::npos);
    EXPECT_EQ(t.find("nessuna dimensione di eventuali rientri"), std::string::npos);
    EXPECT_NE(t.find("Il rapporto tra i lati del rettangolo risulta pari a: " + Fmt("%.2f", r.RegPia.RappR)),
              std::string::npos);
    const auto centri = RigheAll(t, "Esito Masse\t: esito del controllo");
    ASSERT_EQ(centri.size(), r.RegPia.DK.size()); // header and storeys 1..n
    for (std::size_t k = 1; k < r.RegPia.DK.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(centri[k][0], "PR " + std::to_string(k));
        EXPECT_EQ(centri[k][1], Fmt("%.2f", r.RegPia.DK[k].X));
        EXPECT_EQ(centri[k][4], Fmt("%.2f", r.RegPia.DM[k].Y));
        EXPECT_EQ(centri[k][5], std::string(r.RegPia.DK_Esito_X[k] ? "X = V " : "X = NV") +
                                    (r.RegPia.DK_Esito_Y[k] ? "; Y = V" : "; Y = NV"));
    }
    const auto masse = RigheAll(t, "Esito Rig Y\t: esito sul controllo");
    ASSERT_EQ(masse.size(), r.RegAlt.VarMasse.size());
    for (std::size_t k = 1; k < r.RegAlt.VarMasse.size(); ++k) {
        EXPECT_EQ(masse[k][1], Fmt("%.2f", r.RegAlt.VarMasse[k])) << k;
        EXPECT_EQ(masse[k][4], r.RegAlt.EsitoMasse[k] ? "SI" : "NO") << k;
    }
    // The outcome lines follow the record's criteria, one per criterion.
    std::size_t esiti = 0;
    for (std::size_t a = 0; (a = t.find("Esito: ", a)) != std::string::npos; ++a)
        ++esiti;
    EXPECT_EQ(esiti, 7u);
    const auto teta = RigheAll(t, "coefficiente non linearità in direzione y");
    ASSERT_EQ(teta.size(), r.DatiTeta.P.size() + 1);
    EXPECT_EQ(teta[1][2], "---");
    for (std::size_t k = 1; k < r.DatiTeta.P.size(); ++k) {
        EXPECT_EQ(teta[k + 1][1], Fmt("%1.2f", r.DatiTeta.P[k])) << k;
        EXPECT_EQ(teta[k + 1][7], Fmt("%1.4f", r.DatiTeta.TetaX[k])) << k;
    }

    // A record cut short is not printed.
    const std::string file = e->Base + checks::SuffissoCtrlStru;
    fs::resize_file(file, fs::file_size(file) / 2);
    const std::string d = RelazioneAll(*e, "regolarita_danneggiata.rtf", 1080, esito);
    EXPECT_NE(d.find("Il file della verifica di regolarità strutturale è danneggiato o incompleto"), std::string::npos)
        << d;
    EXPECT_EQ(d.find("Esito: "), std::string::npos);
    ASSERT_EQ(esito.saltati.size(), 1u);
    EXPECT_EQ(esito.saltati[0].id, 1080);
}

// A storey without stiffness leaves its variation and the one of the
// storey below unjudged: the annex prints "-" for both (never 0 and "SI")
// and names the storey, as the regularity window does.
TEST(AllegatiRelazione, RegolaritaPianoSenzaRigidezza)
{
    auto& e = EsempioAll();
    ASSERT_TRUE(e->Riuscito);
    TPrefAll ripristina;
    TStatiAll stati(*e);
    auto& p = checkdata::PreferenzeVerifiche();
    p.Varie.ControlloRegolatita_Esegui = true;
    p.Varie.CalcolaCoeffTeta = true;
    corlin::TVetDatiInviluppo def;
    e->Modello.DatiGenModello.getDatiInviluppi(def);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(def, &e->Calcolo);
    checks::TdatiStruCA r;
    checks::EseguiControlliStruttura(true, false, true, true, e->Modello, e->Calcolo, inv, r, nullptr);
    auto& h = r.RegAlt;
    ASSERT_GE(h.VarMasse.size(), 3u);
    // Storey 2 without stiffness in X, as the check leaves it: no
    // variation to or from it.
    h.SenzaRigX.assign(h.VarMasse.size(), false);
    h.SenzaRigY.assign(h.VarMasse.size(), false);
    h.SenzaRigX[2] = true;
    h.VarRigX[1] = h.VarRigX[2] = 0;
    h.EsitoRigX[1] = h.EsitoRigX[2] = true;
    r.Salva(e->Base + checks::SuffissoCtrlStru);
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;

    report::TEsitoRelazione esito;
    const std::string t = RelazioneAll(*e, "regolarita_senza_rig.rtf", 1080, esito);
    ASSERT_TRUE(esito.scritto);
    const auto righe = RigheAll(t, "Esito Rig Y\t: esito sul controllo");
    ASSERT_EQ(righe.size(), h.VarMasse.size());
    for (std::size_t k = 1; k < h.VarMasse.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(righe[k].size(), 7u);
        const bool senza = k == 1 || k == 2;
        EXPECT_EQ(righe[k][2], senza ? "-" : Fmt("%.2f", h.VarRigX[k]));
        EXPECT_EQ(righe[k][5], senza ? "-" : (h.EsitoRigX[k] ? "SI" : "NO"));
        EXPECT_EQ(righe[k][3], Fmt("%.2f", h.VarRigY[k]));
        EXPECT_EQ(righe[k][6], h.EsitoRigY[k] ? "SI" : "NO");
    }
    EXPECT_NE(t.find("PR 2: rigidezza di piano non calcolabile in X (spostamento di interpiano o taglio sismico "
                     "nullo), variazione di rigidezza non valutata."),
              std::string::npos);
    EXPECT_EQ(t.find("PR 1: rigidezza di piano"), std::string::npos);
}

// The NTC summary sheet of the framed example: the site and norm lines
// from the general data, the modes of the calculation, the materials in
// use, the damage-state lines by use class, the program's version.
TEST(AllegatiRelazione, SchedaSinteticaNTC)
{
    auto& e = EsempioAll();
    ASSERT_TRUE(e->Riuscito);
    TPrefAll ripristina;
    TStatiAll stati(*e);
    auto& p = checkdata::PreferenzeVerifiche();
    p.Sld.EseguiVerifica = true;
    p.Sld.EseguiResistenza = false;
    // A new design's report offers the sheet once its checks have run.
    e->Modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche = 2;
    auto& sito = e->Modello.DatiGenModello.StrutturaDatiGenerali.Sito;
    const uint8_t classeUso = sito.ClasseUso;
    sito.ClasseUso = 2;
    report::TEsitoRelazione esito;
    std::string t = RelazioneAll(*e, "scheda_ntc.rtf", 1079, esito);
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.saltati.empty()) << report::DescriviParagrafiSaltati(esito.saltati);
    EXPECT_NE(t.find("ALLEGATO A - (Scheda Sintetica NTC)."), std::string::npos) << t;
    EXPECT_NE(t.find("Normativa\t\t: D.M. 17/01/2018 \"Norme Tecniche per le Costruzioni\""), std::string::npos);
    EXPECT_NE(t.find("Struttura\t\t\t: Nuova"), std::string::npos);
    EXPECT_NE(t.find("Vita nominale\t\t: " + std::to_string(sito.VitaNominale)), std::string::npos);
    EXPECT_NE(t.find("Classe d’uso\t\t: II"), std::string::npos);
    // VR = VN · CU, CU = 1 for class II (NTC 2018 §2.4.3).
    EXPECT_NE(t.find("Vita di riferimento\t: " + std::to_string(sito.VitaNominale)), std::string::npos);
    EXPECT_NE(t.find("Latitudine\t\t: " + Fmt("%2.4f", sito.Latitudine) + "°"), std::string::npos);
    EXPECT_NE(t.find("Fattore di comportamento direzione x (qx)\t\t: " + Fmt("%.2f", sito.qX)), std::string::npos);
    EXPECT_NE(t.find("VERIFICHE SLD\t\t\t\t: ESEGUITE"), std::string::npos);
    EXPECT_NE(t.find("\tVerifica resistenza\t\t\t: NON ESEGUITA"), std::string::npos);
    // Use class II: no operational check, whatever the damage check does.
    EXPECT_NE(t.find("VERIFICHE SLO\t\t\t\t: NON ESEGUITE"), std::string::npos);
    EXPECT_NE(t.find("ANALISI ORIZZONTALE DINAMICA LINEARE"), std::string::npos);
    EXPECT_NE(t.find("Versione\t\t: 2026.1.1"), std::string::npos);
    // The modes of the ultimate set, row by row as the calculation has them.
    const auto modi = e->Calcolo.GetDatiModi(corlin::TTipoVerifica(0));
    const auto r = RigheAll(t, "SLV - SLC");
    ASSERT_EQ(r.size(), modi.Modi.size());
    EXPECT_EQ(r[1][0], Fmt("%1.3f", modi.Modi[1].Periodo));
    EXPECT_EQ(r[1][2], Fmt("%.2f", modi.Modi[1].MassaPerc[0]));
    EXPECT_EQ(r[1][3], Fmt("%.2f", modi.Modi[1].MassaPerc[1]));
    // The materials in use: the example's concrete and reinforcing steel.
    const auto mat = RigheAll(t, "MATERIALI");
    ASSERT_GE(mat.size(), 3u);
    EXPECT_EQ(mat[0][0], "Materiale");
    EXPECT_EQ(mat[1][1], "Calcestruzzo");
    EXPECT_EQ(mat[2][1], "Acciaio per C.A.");

    // Use class III: the operational drift check with 2/3 of the limit as
    // the sheet writes it (0.66 · drp).
    sito.ClasseUso = 3;
    t = RelazioneAll(*e, "scheda_ntc_III.rtf", 1079, esito);
    sito.ClasseUso = classeUso;
    const float drp = checkdata::LimiteSpostamentoInterpiano(vantor::TNormativa::DM2018, p);
    EXPECT_NE(t.find("VERIFICHE SLO\t\t\t\t: ESEGUITE"), std::string::npos);
    EXPECT_NE(t.find("\tValore limite drp\t\t\t\t: " + Fmt("%1.4f", 0.66 * drp)), std::string::npos) << t;
}

// The rebar annex of the existing building: the bars the model keeps for
// each column and beam (Ø14 at the corners, at mid-depth of 50 cm sides;
// Ø6 stirrups of two legs at 20 cm), the wall table in one line.
TEST(AllegatiRelazione, ArmatureDelModello)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "report_allegati_armature",
                                 [](nubrel::TInputMovra& x) {
                                     nubrel::CreaEdificioEsistente(x);
                                     // The linear assessment: its calculation is quick.
                                     x.ModificaDatiGenerali(
                                         [](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoAnalisi = 0; });
                                 });
    ASSERT_TRUE(e.Riuscito);
    auto& m = e.Modello;
    // Back to the pushover the example is made for: the annex lists the
    // members of the solver input that carry bars.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Codici.TipoAnalisi = 2; });
    const fs::path dir = fs::path(e.Base).parent_path();
    report::ImpostaContestoRelazione(m, e.Calcolo.GetPSefInput(), e.Base, "esistente");
    report::ImpostazioniRelazione = {};
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    report::RipristinaAlberoParagrafi();
    report::StopRelazione = false;
    for (const auto& v : report::AlberoParagrafi.Voci())
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(v.id)], false);
    for (int id : {1779, 1780, 1781}) {
        ASSERT_NE(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], 0) << id;
        report::AlberoParagrafi.ImpostaSelezionato(report::NodiAlberoParagrafi[static_cast<std::size_t>(id)], true);
    }
    const fs::path rtf = dir / "armature.rtf";
    const auto esito = report::CreaRelazioneSuFile(rtf);
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    ASSERT_TRUE(esito.scritto);
    const std::string t = TestoDocumentoRtf(rtf);
    EXPECT_NE(t.find(" - (Armature)"), std::string::npos) << t;
    int colonne = 0, travi = 0;
    const auto& aste = m.GestioneAste;
    for (int p = 0; p <= aste.numPiani(); ++p)
        for (int n = 1; n <= aste.numElementi(p); ++n)
            if (aste.presenzaFerri(p, n))
                ++(nubrel::AstaOrizzontale(aste.getAsta1(p, n).TipoAsta) ? travi : colonne);
    ASSERT_GT(colonne, 0);
    ASSERT_GT(travi, 0);
    const auto pil = RigheAll(t, " Armature Pilastri");
    ASSERT_EQ(pil.size(), 3u + static_cast<std::size_t>(colonne));
    EXPECT_EQ(pil[3][5], "FeB38k esist");
    EXPECT_EQ(pil[3][6], "4 Ø 14 (L)");
    EXPECT_EQ(pil[3][7], "Ø 6 / 20  (Nb = 2)");
    EXPECT_EQ(pil[3][9], "-");
    const auto tra = RigheAll(t, " Armature Travi");
    ASSERT_EQ(tra.size(), 3u + static_cast<std::size_t>(travi));
    EXPECT_EQ(tra[3][5], "1");
    EXPECT_EQ(tra[3][7], "6 Ø 14 (L)");
    EXPECT_EQ(tra[3][8], "Ø 6 / 20  (Nb = 2)");
}
