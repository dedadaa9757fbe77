// The check-results window on calculated floors: a two-span steel deck and
// a precast-panel floor show their groups at the first point, a stretch
// picked on the diagram shows its own; a timber-concrete floor shows the
// written check of the span instead; "Salva e chiudi" hands the output
// back, closing otherwise leaves the caller's; with the module's own
// application the export, drawing and report buttons are hidden; the
// report button's document is written whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "checkdata/records/USolaiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "modules/pendrel/Pdl_ArmatureSolaio.h"
#include "modules/pendrel/Pdl_LamieraEfficace.h"
#include "modules/pendrel/Pdl_LegnoCls.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Modulo.h"
#include "modules/pendrel/ui/Fpdl_SchizzoTipoSolaio.h"
#include "modules/pendrel/ui/Fpdl_Verifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Rtfdoc.h"

using namespace pendrel;

namespace {

TGRUFO_Solaio Lamiera()
{
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(2);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(60);
    s.LarghezzaModulo(60);
    s.SpessoreSoletta(60);
    s.SpessoreLamiera(1);
    s.AreaLamiera(12);
    s.InerziaLamiera(60);
    s.LarghezzaStriscia(900);
    return s;
}

TGRUFO_Solaio Predalle()
{
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(3);
    s.NumModuli(2);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(50);
    s.LarghezzaModulo(1200);
    s.LarghezzaAlleggerimento(380);
    s.LarghezzaStriscia(2400);
    s.NumTralicci(1);
    s.NumCorrSup(1);
    s.DiamCorrSup(8);
    s.DiamCorrInf(6);
    s.DiamParete(6);
    s.AltezzaTraliccio(120);
    s.AffondamentoTraliccio(20);
    s.NumBarreLastra(4);
    s.DiamBarreLastra(6);
    s.CopriferroBarreLastra(20);
    return s;
}

// The floor calculated in its phases with its envelopes.
struct TCalcolato {
    Tpdl_class m;
    corlin::TDatiCalcoloSEF c1, c2;
    corlin::TPreparaDatiInviluppo inv1, inv2;
};

// Two 4 m spans on three 200 mm supports, 5 kN/m² of service load, Ø10 and
// Ø12 admitted; the distributed top bars at the general data's spacing
// unless one is given.
void Calcola(TCalcolato& c, const TGRUFO_Solaio& s, const std::string& nome, int passoSup = 0)
{
    auto& m = c.m;
    m.Clear();
    m.solaio(s);
    while (m.NumNodi() < 3)
        m.AddNodo();
    for (int i = 0; i < 3; ++i) {
        m.SetPt(i, 4000.0f * static_cast<float>(i), 0);
        m.SetVincE(i, Tpdl_VincE::VE_Cerniera, 200);
    }
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(500);
    for (int i : {2, 3})
        g.DiametroAmmesso(i, true);
    if (passoSup > 0)
        g.PassoArmBaseLong(passoSup);
    m.DatiGen(g);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "fpdl_verifiche";
    std::filesystem::create_directories(dir);
    c.c1.setNomeFileCalcolo((dir / (nome + "1.calc")).string());
    c.c2.setNomeFileCalcolo((dir / (nome + "2.calc")).string());
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c.c1, &c.c2, msg)) << msg << calc.Stato();
    checkdata::PreparaInviluppiSolaio(c.inv1, c.c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
    checkdata::PreparaInviluppiSolaio(c.inv2, c.c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
}

} // namespace

TEST(FpdlVerifiche, LamieraEPredalleGruppiESelezione)
{
    struct TCaso {
        TGRUFO_Solaio s;
        const char* nome;
        std::vector<QString> gruppi;
        const char* messaggi;
    };
    // The 1 mm deck's sheet does not carry the wet concrete over the central
    // support of the two 4 m spans (its own checks, shown beside its
    // stresses at the end support's point).
    const TCaso casi[] = {
        {Lamiera(),
         "lamiera",
         {"FASE 1 - VERIFICA RESISTENZA", "FASE 1 - VERIFICA FLESSIONE E TAGLIO", "FASE 1 - VERIFICA APPOGGIO",
          "FASE 2 -VERIFICA FLESSIONE", "FASE 2 - VERIFICA TAGLIO", "ARMATURA LONGITUDINALE Add.",
          "FASE 2 - VERIFICA PUNZONAMENTO", "VERIFICA DI DEFORMABILITA"},
         "La verifica di resistenza in fase 1 ha avuto esito negativo"},
        {Predalle(),
         "predalle",
         {"FASE 1 - VERIFICA RESISTENZA", "FASE 2 - VERIFICA RESISTENZA", "FASE 2 - VERIFICA TAGLIO",
          "ARMATURA LONGITUDINALE Add.", "FASE 2 - VERIFICA PUNZONAMENTO", "VERIFICA DI DEFORMABILITA"},
         "Verifica OK"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TCalcolato k;
        Calcola(k, c.s, c.nome);
        TFpdl_Verifiche w;
        w.Imposta(k.m, &k.inv1, &k.inv2, false);
        w.show();
        QApplication::processEvents();
        // The window's output is the check's on these envelopes.
        EXPECT_EQ(w.Uscita(), EseguiVerificaSolaio(k.m, &k.inv1, &k.inv2));
        EXPECT_EQ(w.Titolo().toStdString(), "Campata 1 - tratto N.1 di 9");
        auto titoli = w.TitoliGruppi();
        // A steel deck shows its crack widths where the check made them.
        titoli.removeAll("FASE 2-VERIFICA FESSURAZIONE");
        EXPECT_EQ(std::vector<QString>(titoli.begin(), titoli.end()), c.gruppi);
        EXPECT_TRUE(w.SchedaVerificheVisibile());
        EXPECT_FALSE(w.SchedaLegnoClsVisibile());
        EXPECT_TRUE(w.PulsantiEsterniVisibili());
        EXPECT_EQ(w.TestoMessaggi().toStdString(), c.messaggi);
        EXPECT_TRUE(w.SezioneDisegnata());
        // The central support's hogging at the end of member 1 (point 9),
        // picked on the diagram 100 mm before the node.
        w.SelezionaPunto(3900, 0);
        EXPECT_EQ(w.Titolo().toStdString(), "Campata 1 - tratto N.9 di 9");
        EXPECT_EQ(w.elemId, 0);
        EXPECT_EQ(w.sezid, 9);
        const auto& f = w.Uscita().Flessione[0][8];
        const QString titolo = c.s.TipoSolaioGrufo() == 2 ? "FASE 2 -VERIFICA FLESSIONE" : "FASE 2 - VERIFICA RESISTENZA";
        const auto righe = w.RigheGruppo(titolo);
        const QString msd = QString::fromStdString(TestoFattoreSicurezza(f.CoefSic));
        EXPECT_TRUE(righe.contains("F.S.: " + msd)) << righe.join("\n").toStdString();
        EXPECT_TRUE(righe.contains("barra: Verificato"));
        // A click on nothing keeps the selection.
        w.SelezionaPunto(2000, 3000);
        EXPECT_EQ(w.sezid, 9);
        w.Seleziona(1, 5);
        EXPECT_EQ(w.Titolo().toStdString(), "Campata 2 - tratto N.5 di 9");
    }
}

// The whole check of a strip four and twelve times as wide (24 ribs, 24
// panel modules, more than the section engine takes in one section) under
// the same loads per square metre: the same bars per rib or module at every
// section and the same bending factors (riferimenti/
// striscia_larga_flessione.py: a strip of identical modules resists in
// proportion to its width). The deck's sheet is left out of the sections
// here (the floor's rule gives a strip's webs the area of one rib's), and
// the distributed bars are every 150 mm on the decks and 200 mm on the
// panels, which every strip holds a whole number of times (a strip counts
// the whole bars it holds, floor(W/s): 900 mm at 200 mm hold 4, 3600 mm 18,
// not 4 × 4).
TEST(FpdlVerifiche, StrisciaLargaComeStretta)
{
    auto lamiera = Lamiera();
    lamiera.LamieraNonCollaborante(1);
    for (const auto& [s, volte] : {std::pair{lamiera, 4}, std::pair{Predalle(), 12}}) {
        SCOPED_TRACE(static_cast<int>(s.TipoSolaioGrufo()));
        auto larga = s;
        larga.NumModuli(static_cast<uint8_t>(s.NumModuli() * volte));
        larga.LarghezzaStriscia(s.LarghezzaStriscia() * static_cast<float>(volte));
        TCalcolato a, b;
        const int passo = s.TipoSolaioGrufo() == 2 ? 150 : 200;
        Calcola(a, s, "stretta", passo);
        Calcola(b, larga, "larga", passo);
        const auto oa = EseguiVerificaSolaio(a.m, &a.inv1, &a.inv2);
        const auto ob = EseguiVerificaSolaio(b.m, &b.inv1, &b.inv2);
        ASSERT_EQ(oa.Flessione.size(), ob.Flessione.size());
        for (std::size_t i = 0; i < oa.Flessione.size(); ++i)
            for (std::size_t j = 0; j < oa.Flessione[i].size(); ++j) {
                SCOPED_TRACE(std::to_string(i) + "." + std::to_string(j));
                int sa = 0, fa = 0, ia = 0, ga = 0, sb = 0, fb = 0, ib = 0, gb = 0;
                SpacchettaArmProg(oa.ArmProgCamp[i][j], sa, fa, ia, ga);
                SpacchettaArmProg(ob.ArmProgCamp[i][j], sb, fb, ib, gb);
                EXPECT_EQ(sb, volte * sa);
                EXPECT_EQ(ib, volte * ia);
                const double ka = oa.Flessione[i][j].CoefSic, kb = ob.Flessione[i][j].CoefSic;
                EXPECT_NEAR(kb, ka, 2e-3 * ka);
                EXPECT_NEAR(ob.Flessione[i][j].Mrd, volte * oa.Flessione[i][j].Mrd,
                            2e-3 * std::abs(volte * oa.Flessione[i][j].Mrd) + 1);
            }
        EXPECT_EQ(ob.Codici, oa.Codici);
    }
}

TEST(FpdlVerifiche, SalvaEChiudiOppureAnnulla)
{
    TCalcolato k;
    Calcola(k, Lamiera(), "modale");
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    out.PunzVsd = 123;
    const auto prima = out;
    {
        TFpdl_Verifiche w;
        QTimer::singleShot(0, &w, [&w] { w.reject(); });
        EXPECT_EQ(w.Showmodal(k.m, &k.inv1, &k.inv2, out, true), 2);
        EXPECT_FALSE(w.PulsantiEsterniVisibili());
        EXPECT_EQ(out, prima);
    }
    TFpdl_Verifiche w;
    QTimer::singleShot(0, &w, [&w] {
        for (auto* b : w.findChildren<QPushButton*>())
            if (b->text() == "Salva e chiudi")
                b->click();
    });
    EXPECT_EQ(w.Showmodal(k.m, &k.inv1, &k.inv2, out, false), 1);
    EXPECT_EQ(out, w.Uscita());
    EXPECT_FALSE(out.Flessione.empty());
}

// The report button's document: the reduced report of the floor, closed.
TEST(FpdlVerifiche, RelazioneDelSolaio)
{
    TCalcolato k;
    Calcola(k, Predalle(), "relazione");
    TFpdl_Verifiche w;
    w.Imposta(k.m, &k.inv1, &k.inv2, false);
    const auto rtf = std::filesystem::path(MOVRA_TEST_TMP) / "fpdl_verifiche" / "Relazione.RTF";
    std::filesystem::remove(rtf);
    QString errore;
    ASSERT_TRUE(w.ScriviRelazione(rtf, errore)) << errore.toStdString();
    EXPECT_FALSE(vantor::Rtf_DocumentoAperto());
    std::ifstream f(rtf, std::ios::binary);
    const std::string testo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(testo.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(testo.find("Flessione"), std::string::npos);
    // The section's picture heads the cross-section chapter.
    const auto capitolo = testo.find("Caratteristiche della sezione trasversale");
    ASSERT_NE(capitolo, std::string::npos);
    const auto figura = testo.find("\\pict", capitolo);
    ASSERT_NE(figura, std::string::npos);
    EXPECT_LT(figura, testo.find("La sezione trasversale", capitolo));
    EXPECT_EQ(testo[testo.find_last_not_of("\r\n")], '}');
}

// A timber-concrete floor: the written check of the selected member's span.
TEST(FpdlVerifiche, SolaioCompostoLegnoCalcestruzzo)
{
    TCalcolato k;
    auto& m = k.m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(12);
    s.NumModuli(1);
    s.AltezzaNervatura(240);
    s.LarghezzaAlleggerimento(120);
    s.SpessoreSoletta(50);
    s.LarghezzaModulo(600);
    s.SpessoreLamiera(20);
    s.InterasseConnLong(120);
    s.DiamConnettori(16);
    s.DatiConnettori2(100);
    s.NumFileConnettori(1);
    s.LarghezzaStriscia(600);
    m.solaio(s);
    WdT_MatWood w;
    w.TipoLegno(1);
    w.E0mean(11500);
    w.fmk(24);
    w.ft0k(19.2f);
    w.fvk(3.5f);
    w.PesoSpecifico(385);
    w.rhom(488.0295f);
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), w);
    m.SetPt(1, 5000, 0);
    m.SetVincE(0, Tpdl_VincE::VE_Cerniera, 0);
    m.SetVincE(1, Tpdl_VincE::VE_Cerniera, 0);
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(200);
    m.DatiGen(g);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "fpdl_verifiche";
    std::filesystem::create_directories(dir);
    k.c1.setNomeFileCalcolo((dir / "composto1.calc").string());
    k.c2.setNomeFileCalcolo((dir / "composto2.calc").string());
    TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &k.c1, &k.c2, msg)) << msg;
    checkdata::PreparaInviluppiSolaio(k.inv1, k.c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
    checkdata::PreparaInviluppiSolaio(k.inv2, k.c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
    TFpdl_Verifiche f;
    f.Imposta(m, &k.inv1, &k.inv2, false);
    f.show();
    QApplication::processEvents();
    EXPECT_FALSE(f.SchedaVerificheVisibile());
    EXPECT_TRUE(f.SchedaLegnoClsVisibile());
    EXPECT_TRUE(f.TitoliGruppi().isEmpty());
    // The composite section beside the title, as its sheet draws it.
    EXPECT_TRUE(f.SezioneDisegnata());
    const auto testo = f.TestoLegnoCls().toStdString();
    EXPECT_NE(testo.find("VERIFICHE AL TEMPO t=0"), std::string::npos) << testo;
    EXPECT_NE(testo.find("VERIFICHE AL TEMPO t=inf."), std::string::npos);
    EXPECT_EQ(testo.find("Non sollecitato"), std::string::npos);
    // The same floor's spans as a run without load leaves them: each factor
    // line "Non sollecitato", as the result windows write a factor without
    // demand, never a passed 1000.
    auto vuota = f.Uscita();
    TRisVerLegnoClsTempo tempo;
    tempo.Elementi.push_back({});
    ScriviRisultatiLegnoCls(vuota, tempo, tempo);
    f.ImpostaRisultati(m, vuota, false);
    const auto senza = f.TestoLegnoCls().toStdString();
    for (const char* d : {"Fattore di sicurezza lembo compresso:Non sollecitato",
                          "Fattore di sicurezza per le verifiche a taglio:Non sollecitato",
                          "Fattore di sicurezza per le verifiche del connettore:Non sollecitato"})
        EXPECT_NE(senza.find(d), std::string::npos) << d << "\n" << senza;
    EXPECT_EQ(senza.find("connettore:1000.000"), std::string::npos);
    EXPECT_EQ(senza.find("compresso:1000.000"), std::string::npos);
    // Nor do the outcomes read as passed: no check met a demand.
    for (const char* d : {"ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :Non sollecitato",
                          "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=inf.) Non sollecitato"})
        EXPECT_NE(senza.find(d), std::string::npos) << d << "\n" << senza;
    EXPECT_EQ(senza.find("VERIFICAT"), std::string::npos) << senza;
    EXPECT_EQ(senza.find("1000.000"), std::string::npos) << senza;
    if (std::getenv("MOVRA_TIENI_PROVE"))
        f.grab().save(QString::fromStdString((dir / "legno_cls_senza_domanda.png").string()));
}

// The module with its windows, as a caller of the check road that shows
// what it checks uses it: the window after the checks, its title the
// caller's, drawing and report disabled; "Salva e chiudi" gives 1 and the
// window's output, closing 2; nothing checked yet, nothing shown.
TEST(FpdlVerifiche, ModuloConFinestre)
{
    TCalcolato k;
    Calcola(k, Lamiera(), "modulo");
    TModuloPendrelFinestre modulo;
    EXPECT_EQ(modulo.Showmodal("Verifica - STC1"), 1);
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    for (const bool salva : {true, false}) {
        SCOPED_TRACE(salva);
        modulo.EseguiVerifica(k.m, &k.inv1, &k.inv2, out);
        const auto verificata = out;
        QString titolo;
        bool disegnoAbilitato = true;
        QTimer::singleShot(0, [&] {
            auto* w = qobject_cast<TFpdl_Verifiche*>(QApplication::activeModalWidget());
            ASSERT_NE(w, nullptr);
            titolo = w->windowTitle();
            for (auto* b : w->findChildren<QPushButton*>()) {
                if (b->text() == "DXF" || b->text() == "Relazione")
                    disegnoAbilitato = disegnoAbilitato && b->isEnabled();
                if (salva && b->text() == "Salva e chiudi")
                    b->click();
            }
            if (!salva)
                w->reject();
        });
        EXPECT_EQ(modulo.Showmodal("Verifica - STC1"), salva ? 1 : 2);
        EXPECT_EQ(titolo.toStdString(), "Verifica - STC1");
        EXPECT_FALSE(disegnoAbilitato);
        EXPECT_EQ(out, verificata);
    }
}

namespace {

// The pixels in the colour the lost widths of a sheet are drawn in: how
// many, and their mean height in the picture.
std::pair<int, double> PixelPersi(const QImage& img)
{
    int n = 0;
    double somma = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90) {
                ++n;
                somma += y;
            }
        }
    return {n, n > 0 ? somma / n : 0.0};
}

} // namespace

// A one-phase floor shows its section too: a dry steel deck its sheet's
// effective section under the sign of the selected point's moment (its
// compressed flange losing what buckles: drawn dashed), the other kinds
// the floor's section as the sheet draws it. Nothing is calculated: the
// window reads the output it is given.
TEST(FpdlVerifiche, SezioneDeiSolaiAUnaFase)
{
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(5);
    s.NumModuli(6);
    s.AltezzaNervatura(55);
    s.LarghezzaAlleggerimento(15);
    s.LarghezzaModulo2(45);
    s.LarghezzaModulo(75);
    s.SpessoreLamiera(0.8f);
    s.AreaLamiera(12.5f);
    s.InerziaLamiera(62);
    s.LarghezzaStriscia(900);
    m.solaio(s);
    m.TySolaio(1);
    auto acc = m.MatSteel();
    acc.fyk(280);
    acc.ftk(360);
    m.SetMateriali(m.MatCLS(), acc, m.MatBarra(), m.MatTavolato(), m.MatLegno());
    m.SetPt(1, 2000, 0);
    // Sagging at mid-span (point 5), hogging at the end (point 9).
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    out.ResistFase1.assign(1, std::vector<quarnet::Tpdl_RisVer_Resist_Elem>(9));
    out.ResistFase1[0][4].Msd = 25000;
    out.ResistFase1[0][8].Msd = -25000;
    TFpdl_Verifiche w;
    w.ImpostaRisultati(m, out, false);
    const auto g = GeometriaNervaturaPerTipo(s);
    struct TCaso {
        int punto;
        bool positivo;
    };
    double altezzaPersi[2] = {0, 0};
    for (const TCaso c : {TCaso{5, true}, TCaso{9, false}}) {
        SCOPED_TRACE(c.punto);
        w.Seleziona(0, c.punto);
        ASSERT_TRUE(w.SezioneDisegnata());
        EXPECT_EQ(w.DidascaliaSezione().toStdString(),
                  std::string("Lamiera: sezione efficace a momento ") + (c.positivo ? "positivo" : "negativo"));
        // 0.8 mm S280: the 75 mm top flanges keep about half their width
        // in compression, the 45 mm rib bottoms three quarters.
        const auto e = SezioneEfficaceLamiera(g, 0.8, 280, c.positivo);
        EXPECT_LT(e.RhoFlangia, c.positivo ? 0.6 : 0.8);
        const auto [persi, altezza] = PixelPersi(w.ImmagineSezione().toImage());
        if (std::getenv("MOVRA_TIENI_PROVE"))
            w.ImmagineSezione().save(QString::fromStdString(
                (std::filesystem::path(MOVRA_TEST_TMP) / ("lamiera_efficace_" + std::to_string(c.punto) + ".png"))
                    .string()));
        EXPECT_GT(persi, 5);
        altezzaPersi[c.positivo ? 0 : 1] = altezza;
    }
    // What is lost lies on the compressed side: the top flanges under
    // sagging, the rib bottoms under hogging.
    EXPECT_LT(altezzaPersi[0] + 20, altezzaPersi[1]);
    // Timber joists with planking in one phase: the floor's own section.
    TGRUFO_Solaio legno;
    legno.TipoSolaioGrufo(8);
    legno.LarghezzaStriscia(500);
    legno.Interasse(500);
    legno.LarghezzaTravetto(100);
    legno.MisuraProfilo(200);
    legno.SpessoreLamiera(25);
    legno.NumModuli(1);
    m.solaio(legno);
    w.ImpostaRisultati(m, {}, false);
    EXPECT_TRUE(w.SezioneDisegnata());
    EXPECT_TRUE(w.DidascaliaSezione().isEmpty());
    EXPECT_FALSE(w.ImmagineSezione().isNull());
}

// The floor types' sketches: drawn for the types with a section of their
// own, none for the others; at the record's sizes where it holds them (the
// extent of what is drawn, in mm, from the sizes), at usual ones where it
// holds none; shown beside the title of the check-results window and in
// the dry-floor window.
TEST(FpdlVerifiche, SchizziDeiTipiDiSolaio)
{
    struct TCaso {
        int tipo;
        std::function<void(TGRUFO_Solaio&)> dati;
        double larghezza, altezza; // mm
    };
    const TCaso casi[] = {
        // Type 1 (pitch I1 200, ribs B2 60 at the bottom, webs of 75 - 60):
        // two pitches; 55 mm ribs and 60 mm of topping.
        {1,
         [](TGRUFO_Solaio& s) {
             s.LarghezzaModulo(200), s.LarghezzaAlleggerimento(75), s.LarghezzaModulo2(60);
             s.AltezzaNervatura(55), s.SpessoreSoletta(60), s.SpessoreLamiera(1);
         },
         400, 115},
        // Type 2: pitch 2 B1 + B2 + I1 = 2·15 + 60 + 80 = 170; 60 mm ribs,
        // 50 mm of topping.
        {2,
         [](TGRUFO_Solaio& s) {
             s.LarghezzaModulo(80), s.LarghezzaAlleggerimento(15), s.LarghezzaModulo2(60);
             s.AltezzaNervatura(60), s.SpessoreSoletta(50), s.SpessoreLamiera(1);
         },
         340, 110},
        // The same sheet dry: no topping.
        {5,
         [](TGRUFO_Solaio& s) {
             s.LarghezzaModulo(80), s.LarghezzaAlleggerimento(15), s.LarghezzaModulo2(60);
             s.AltezzaNervatura(60), s.SpessoreLamiera(1);
         },
         340, 60},
        // One 1250 mm module: 50 + 200 + 50.
        {3,
         [](TGRUFO_Solaio& s) {
             s.SpessoreLamiera(50), s.AltezzaNervatura(200), s.SpessoreSoletta(50), s.LarghezzaModulo(1250);
             s.LarghezzaAlleggerimento(400);
         },
         1250, 300},
        {4,
         [](TGRUFO_Solaio& s) {
             s.SpessoreLamiera(40), s.AltezzaNervatura(200), s.SpessoreSoletta(60), s.LarghezzaModulo(1000);
             s.LarghezzaAlleggerimento(350), s.LarghezzaModulo2(120);
         },
         1000, 300},
        // One joist 120 × 240 under 600 mm of 30 mm planking.
        {8,
         [](TGRUFO_Solaio& s) {
             s.Interasse(600), s.LarghezzaTravetto(120), s.MisuraProfilo(240), s.SpessoreLamiera(30);
         },
         600, 270},
        // The same with a 50 mm topping on studs.
        {11,
         [](TGRUFO_Solaio& s) {
             s.Interasse(600), s.LarghezzaTravetto(120), s.MisuraProfilo(240), s.SpessoreLamiera(30);
             s.DatiLegnoCls.SpessSoletta(50);
         },
         600, 320},
        // Composite: beams 120 × 240 at 600, 20 mm planking, 50 mm slab.
        {12,
         [](TGRUFO_Solaio& s) {
             s.AltezzaNervatura(240), s.LarghezzaAlleggerimento(120), s.LarghezzaModulo(600);
             s.SpessoreLamiera(20), s.SpessoreSoletta(50);
         },
         600, 310},
        // A 180 mm profile every 900 mm, 40 mm of concrete over it.
        {9,
         [](TGRUFO_Solaio& s) {
             s.MisuraProfilo(180), s.Interasse(900), s.SpessoreAlaProfilo(8), s.LarghezzaTravetto(91);
             s.SpessoreLamiera(60), s.AltezzaNervatura(40);
         },
         900, 220},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        EXPECT_TRUE(TipoConSchizzo(c.tipo));
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        c.dati(s);
        const QRectF e = EstensioneSchizzoTipoSolaio(c.tipo, &s);
        EXPECT_NEAR(e.width(), c.larghezza, 1e-6);
        EXPECT_NEAR(e.height(), c.altezza, 1e-6);
        // Without sizes: the usual ones, something else than these.
        EXPECT_FALSE(EstensioneSchizzoTipoSolaio(c.tipo).isEmpty());
        EXPECT_NE(EstensioneSchizzoTipoSolaio(c.tipo), e);
    }
    for (int tipo = 0; tipo <= 13; ++tipo) {
        SCOPED_TRACE(tipo);
        const QImage img = ImmagineTipoSolaio(tipo);
        ASSERT_EQ(img.size(), QSize(120, 100));
        int pieni = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                pieni += qAlpha(img.pixel(x, y)) > 0;
        EXPECT_EQ(pieni > 300, TipoConSchizzo(tipo)) << pieni;
        if (!TipoConSchizzo(tipo))
            EXPECT_EQ(pieni, 0);
    }
    EXPECT_FALSE(TipoConSchizzo(0) || TipoConSchizzo(10) || TipoConSchizzo(13));
    // Beside the title: the floor's own type at its sizes.
    Tpdl_class m;
    m.Clear();
    TGRUFO_Solaio s;
    s.TipoSolaioGrufo(8);
    casi[5].dati(s);
    m.solaio(s);
    m.TySolaio(1);
    TFpdl_Verifiche w;
    w.ImpostaRisultati(m, {}, false);
    EXPECT_EQ(w.SchizzoTipo().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              ImmagineTipoSolaio(8, &s));
}

// Every floor type the window shows: at a point, the groups and rows are
// those of its output record as the engine lays them out for that type
// (resistance, bending, shear, cracking, added bars, punching, deflection),
// each group's factor box and bar with them. One output record of figures
// that differ point by point, on a strip of one 4 m member.
TEST(FpdlVerifiche, OgniTipoMostraLeRigheDelSuoRecord)
{
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    out.ResistFase1.assign(1, std::vector<quarnet::Tpdl_RisVer_Resist_Elem>(9));
    out.Flessione.assign(1, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9));
    out.Taglio.assign(1, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
    out.FessFreq.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9));
    out.FessQPerm.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9));
    out.FlexPredF1.assign(1, std::vector<quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1>(9));
    out.ArmProgCamp.assign(1, quarnet::Tpdl_ArmProgCamp(9, 0x0A020C03)); // 2Ø10 top, 3Ø12 bottom
    for (int j = 0; j < 9; ++j) {
        const float f = 1.0f + static_cast<float>(j);
        auto& r = out.ResistFase1[0][static_cast<std::size_t>(j)];
        r.Vsd = 100 * f, r.Msd = 10000 * f, r.Sid = 50 * f, r.Fd = 2000, r.CoefSic = 40 / f;
        auto& b = out.Flessione[0][static_cast<std::size_t>(j)];
        b.Msd = 20000 * f, b.Mrd = 90000, b.CoefSic = 4.5f / f;
        auto& t = out.Taglio[0][static_cast<std::size_t>(j)];
        t.Vsd = 300 * f, t.Vrd = 2000, t.CoefSic = 6.67f / f;
        for (auto* fe : {&out.FessFreq[0][static_cast<std::size_t>(j)], &out.FessQPerm[0][static_cast<std::size_t>(j)]}) {
            fe->Presente = 1, fe->Valore = 15000 * f, fe->Limite = 0.3f, fe->Calcolato = 0.02f * f;
            fe->CoefSic = 15 / f;
        }
    }
    out.DefCarat.assign(1, {5, 4000, 16, 3.2f, 5});
    out.Presenti = {0, 1, 0, 0};
    out.PunzVsd = 3, out.PunzVrd = 9, out.PunzCoefSic = 3;
    struct TCaso {
        int tipo;
        uint8_t fasi; // TySolaio
    };
    for (const TCaso c : {TCaso{1, 0}, TCaso{2, 0}, TCaso{3, 0}, TCaso{4, 0}, TCaso{5, 1}, TCaso{6, 1}, TCaso{7, 1},
                          TCaso{8, 1}, TCaso{9, 1}, TCaso{11, 1}}) {
        SCOPED_TRACE(c.tipo);
        Tpdl_class m;
        m.Clear();
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        m.solaio(s);
        m.TySolaio(c.fasi);
        m.SetPt(1, 4000, 0);
        TFpdl_Verifiche w;
        w.ImpostaRisultati(m, out, false);
        for (const int sezione : {1, 5, 9}) {
            SCOPED_TRACE(sezione);
            w.Seleziona(0, sezione);
            const auto attesi = RisultatiPunto(m, out, 0, sezione - 1);
            ASSERT_FALSE(attesi.LegnoCls);
            QStringList titoli;
            for (const auto& g : attesi.Gruppi)
                titoli << QString::fromStdString(g.Titolo);
            EXPECT_EQ(w.TitoliGruppi(), titoli);
            for (const auto& g : attesi.Gruppi) {
                const auto righe = w.RigheGruppo(QString::fromStdString(g.Titolo));
                for (const auto& r : g.Righe) {
                    QStringList v;
                    for (const auto& x : r.Valori)
                        v << QString::fromStdString(x);
                    const QString attesa = QString::fromStdString(r.Voce) + ": " + v.join(" | ");
                    EXPECT_TRUE(righe.contains(attesa)) << g.Titolo << ": " << attesa.toStdString();
                }
                if (g.ConFattore && g.SenzaDomanda) {
                    // No demand: no bar, the factor box as the result windows write it.
                    EXPECT_FALSE(righe.join("\n").contains("barra:")) << g.Titolo;
                    if (g.Colonne.empty())
                        EXPECT_TRUE(righe.contains("F.S.: Non sollecitato")) << g.Titolo;
                } else if (g.ConFattore) {
                    EXPECT_TRUE(righe.contains(QString("barra: ") + (FattoreVerificato(g.Fs) ? "Verificato"
                                                                                            : "Non verificato")))
                        << g.Titolo;
                    if (g.Colonne.empty())
                        EXPECT_TRUE(righe.contains("F.S.: " + QString::fromStdString(TestoFattoreSicurezza(g.Fs))))
                            << g.Titolo;
                }
            }
            QStringList messaggi;
            for (const auto& x : attesi.Messaggi)
                messaggi << QString::fromStdString(x);
            EXPECT_EQ(w.TestoMessaggi(), messaggi.join("\n"));
        }
        // The groups a point shows, by type: a cast steel deck its sheet's
        // stresses, bending and cracking; a predalle floor its casting-phase
        // resistances and bending; the cast floors shear, bars, punching;
        // every floor its deflections; a one-phase floor its phase-1 check.
        const auto titoli = w.TitoliGruppi();
        EXPECT_EQ(titoli.contains("FASE 2-VERIFICA FESSURAZIONE"), c.tipo <= 2);
        EXPECT_EQ(titoli.contains("FASE 2 - VERIFICA RESISTENZA"), c.tipo == 3 || c.tipo == 4);
        EXPECT_EQ(titoli.contains("FASE 2 - VERIFICA TAGLIO"), c.tipo <= 4);
        EXPECT_TRUE(titoli.contains("VERIFICA DI DEFORMABILITA"));
        EXPECT_TRUE(titoli.contains("FASE 1 - VERIFICA RESISTENZA"));
    }
}

// A check the run did not make shows no group of zeros: a one-phase dry
// deck (its members are checked in the dry floors' window) shows its
// deflections and the note where to read its checks, never a failing bar
// beside "Verifica OK"; punching with no load shows "Non sollecitato" with
// no bar (no check passed), while a loaded punching keeps its factor.
TEST(FpdlVerifiche, VerificheNonFatteESenzaSollecitazione)
{
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    out.DefCarat.assign(1, {5, 4000, 16, 3.2f, 5});
    out.Presenti = {0, 1, 0, 0};
    struct TCaso {
        int tipo;
        uint8_t fasi;
        float vsd, vrd, fs; // punching demand, resistance, factor
        QStringList gruppi;
        QStringList righePunz; // the punching group's factor box and bar
        QString messaggi;
    };
    const TCaso casi[] = {
        {5, 1, 0, 0, 0, {"VERIFICA DI DEFORMABILITA"}, {}, TestoVerificheASecco},
        {11, 1, 0, 0, 0, {"VERIFICA DI DEFORMABILITA"}, {}, TestoVerificheASecco},
        {3, 0, 0, 9.41f, 100,
         {"FASE 1 - VERIFICA RESISTENZA", "FASE 2 - VERIFICA RESISTENZA", "ARMATURA LONGITUDINALE Add.",
          "FASE 2 - VERIFICA PUNZONAMENTO", "VERIFICA DI DEFORMABILITA"},
         {"F.S.: Non sollecitato"}, "Verifica OK"},
        {3, 0, 12, 9.41f, 0.784167f,
         {"FASE 1 - VERIFICA RESISTENZA", "FASE 2 - VERIFICA RESISTENZA", "ARMATURA LONGITUDINALE Add.",
          "FASE 2 - VERIFICA PUNZONAMENTO", "VERIFICA DI DEFORMABILITA"},
         {"F.S.: 0.78", "barra: Non verificato"}, "La verifica a punzonamento ha avuto esito negativo"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipo);
        SCOPED_TRACE(c.vsd);
        Tpdl_class m;
        m.Clear();
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(static_cast<uint8_t>(c.tipo));
        m.solaio(s);
        m.TySolaio(c.fasi);
        m.SetPt(1, 4000, 0);
        auto o = out;
        o.PunzVsd = c.vsd, o.PunzVrd = c.vrd, o.PunzCoefSic = c.fs;
        // The run's code beside a failed punching, as it writes it.
        if (c.fs > 0 && !FattoreVerificato(c.fs))
            o.Codici[EsitoPunzonamento] = 8;
        TFpdl_Verifiche w;
        w.ImpostaRisultati(m, o, false);
        w.Seleziona(0, 5);
        EXPECT_EQ(w.TitoliGruppi(), c.gruppi);
        EXPECT_EQ(w.TestoMessaggi(), c.messaggi);
        EXPECT_TRUE(w.RigheGruppo("VERIFICA DI DEFORMABILITA").contains("barra: Verificato"));
        for (const auto& r : c.righePunz)
            EXPECT_TRUE(w.RigheGruppo("FASE 2 - VERIFICA PUNZONAMENTO").contains(r))
                << r.toStdString() << "\n" << w.RigheGruppo("FASE 2 - VERIFICA PUNZONAMENTO").join("\n").toStdString();
        if (c.vsd == 0 && c.vrd > 0)
            EXPECT_FALSE(w.RigheGruppo("FASE 2 - VERIFICA PUNZONAMENTO").join("\n").contains("barra:"));
        // The diagram's colour agrees: the dry deck passes on its deflection.
        EXPECT_EQ(EsitoPunto(m, o, 0, 4), c.fs == 0 || FattoreVerificato(c.fs));
    }
}

// A check that met no demand on a cast steel deck reads as the building's
// result windows read it: "Non sollecitato", no bar, their hint on the box;
// the check's cap with a demand stays a figure that passes. Cracking goes
// column by column: a combination without a hogging moment at the support
// is "Non sollecitato" and the group's bar is the other's.
TEST(FpdlVerifiche, VerificheSenzaDomandaNonSollecitate)
{
    struct TCaso {
        const char* nome;
        float msd2, vsd;         // phase-2 moment (daN·cm) and shear (daN) at the point
        float mFreq, mQp, fsQp;  // hogging moments of the two combinations, the second's factor
        QStringList flessione, taglio, fessurazione;
    };
    const TCaso casi[] = {
        {"tutto sollecitato", -20000, 300, -15000, -12000, 0.8f,
         {"F.S.: 4.50", "barra: Verificato"}, {"F.S.: 6.67", "barra: Verificato"},
         {"F.S.: 100.00 | 0.80", "barra: Non verificato"}},
        {"nessun momento, taglio di arrotondamento", 0, 1, 0, 0, 100,
         {"F.S.: Non sollecitato"}, {"F.S.: Non sollecitato"}, {"F.S.: Non sollecitato | Non sollecitato"}},
        {"solo la quasi permanente", 0, 2, 0, -12000, 0.8f,
         {"F.S.: Non sollecitato"}, {"F.S.: 100.00", "barra: Verificato"},
         {"F.S.: Non sollecitato | 0.80", "barra: Non verificato"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        out.ResistFase1.assign(1, std::vector<quarnet::Tpdl_RisVer_Resist_Elem>(9));
        out.Flessione.assign(1, std::vector<quarnet::Tpdl_RisVer_Flex_ValRes_Camp>(9));
        out.Taglio.assign(1, std::vector<quarnet::Tpdl_RisVer_Taglio_Elem>(9));
        out.FessFreq.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9));
        out.FessQPerm.assign(1, std::vector<quarnet::Tpdl_RisVer_Fessuraz_Elem>(9));
        out.ArmProgCamp.assign(1, quarnet::Tpdl_ArmProgCamp(9, 0));
        auto& r = out.ResistFase1[0][0];
        r.Vsd = 100, r.Msd = 10000, r.Sid = 50, r.Fd = 2000, r.CoefSic = 40;
        auto& b = out.Flessione[0][0];
        b.Msd = c.msd2, b.Mrd = -90000, b.CoefSic = c.msd2 == 0 ? 100 : 4.5f;
        auto& t = out.Taglio[0][0];
        t.Vsd = c.vsd, t.Vrd = 2000, t.CoefSic = c.vsd <= 2 ? 100 : 6.67f;
        out.FessFreq[0][0] = {1, c.mFreq, c.mFreq == 0 ? 0.0f : 0.4f, 0, 100, {}};
        out.FessQPerm[0][0] = {1, c.mQp, c.mQp == 0 ? 0.0f : 0.3f, c.mQp == 0 ? 0.0f : 0.375f, c.fsQp, {}};
        out.PunzVsd = 3, out.PunzVrd = 9, out.PunzCoefSic = 3;
        Tpdl_class m;
        m.Clear();
        TGRUFO_Solaio s;
        s.TipoSolaioGrufo(1);
        m.solaio(s);
        m.TySolaio(0);
        m.SetPt(1, 4000, 0);
        TFpdl_Verifiche w;
        w.ImpostaRisultati(m, out, false);
        w.Seleziona(0, 1);
        const std::pair<const char*, const QStringList*> gruppi[] = {
            {"FASE 2 -VERIFICA FLESSIONE", &c.flessione},
            {"FASE 2 - VERIFICA TAGLIO", &c.taglio},
            {"FASE 2-VERIFICA FESSURAZIONE", &c.fessurazione}};
        for (const auto& [titolo, attese] : gruppi) {
            const auto righe = w.RigheGruppo(titolo);
            for (const auto& a : *attese)
                EXPECT_TRUE(righe.contains(a)) << titolo << ": " << a.toStdString() << "\n"
                                               << righe.join("\n").toStdString();
            // Unmarked: no bar of either colour where nothing was checked.
            const bool senzaBarra = !attese->join("").contains("barra:");
            EXPECT_EQ(righe.join("\n").contains("barra:"), !senzaBarra) << titolo;
        }
        // Every "Non sollecitato" box carries the result windows' hint.
        int nonSollecitati = 0;
        for (auto* l : w.findChildren<QLabel*>("valore"))
            if (l->text() == "Non sollecitato") {
                ++nonSollecitati;
                EXPECT_EQ(l->toolTip().toStdString(), checks::TestoNonSollecitato);
            }
        EXPECT_EQ(nonSollecitati, QStringList({c.flessione.join(" "), c.taglio.join(" "), c.fessurazione.join(" ")})
                                      .join(" ")
                                      .count("Non sollecitato"));
        // The diagram keeps the point failed only where a check failed.
        EXPECT_EQ(EsitoPunto(m, out, 0, 0), c.fsQp >= 1);
    }
}
