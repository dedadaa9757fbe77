// The written check of a span of a timber-concrete composite floor. The
// figures it prints are the check's (riferimenti/solaio_legno_cls.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "modules/pendrel/Pdl_LegnoCls.h"
#include "modules/pendrel/Pdl_TestoLegnoCls.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "modules/pendrel/pdl_class.h"

using namespace pendrel;

namespace {

// The 5 m span of the check's tests (GL24h 120 x 240, slab 600 x 50, Ø16
// every 120 mm at the ends), service class 1, under q times 5 N/mm.
Tpdl_DatiInput_ProgTCont Campata(float q, bool conFrecce)
{
    Tpdl_DatiInput_ProgTCont in;
    Tpdl_class m;
    m.Clear();
    in.DatiGen = m.DatiGen();
    in.DatiGen.ClasseServizio(1);
    in.DatiGen.VerDeformRara(conFrecce ? 1 : 0);
    in.DatiGen.VerDeformFrequente(0);
    in.DatiGen.VerDeformQuasiPerm(0);
    in.DatiGen.RapportoFrecciaRara(250);
    auto& s = in.Solaio;
    s.TipoSolaioGrufo(12);
    s.NumModuli(1);
    s.AltezzaNervatura(240);
    s.LarghezzaAlleggerimento(120);
    s.SpessoreSoletta(50);
    s.LarghezzaModulo(600);
    s.SpessoreLamiera(20);
    s.InterasseConnLong(120);
    s.InterasseConnTrasv(60);
    s.DiamConnettori(16);
    s.DatiConnettori1(60);
    s.DatiConnettori2(100);
    s.NumFileConnettori(1);
    in.Cls.fck(25);
    in.Cls.Rck(30);
    in.Cls.GammaC(1.5f);
    in.Cls.Ecm(31476);
    in.Acciaio.fyk(355);
    in.Acciaio.ftk(500);
    in.Legno.Nome("GL24h");
    in.Legno.TipoLegno(1);
    in.Legno.E0mean(11500);
    in.Legno.fmk(24);
    in.Legno.ft0k(19.2f);
    in.Legno.fvk(3.5f);
    in.Legno.PesoSpecifico(385);
    in.Legno.rhom(488.0295f);
    in.NumAste = 1;
    TPDL_Nodo n0, n1;
    n0.Vincolo = n1.Vincolo = Tpdl_VincE::VE_Cerniera;
    n1.x = 5000;
    in.Nodi = {n0, n1};
    TDatiAstaVerifica a;
    a.L = 5000;
    a.VincIni = a.VincFin = Tpdl_VincE::VE_Cerniera;
    for (auto* f : {&a.SollSluFaseGetto, &a.SollSlu, &a.SollRara, &a.SollFrequente, &a.SollQuasiPermanente})
        for (auto& p : *f)
            p.assign(1, {});
    for (std::size_t j = 0; j < 9; ++j) {
        const float xc = 500.0f * static_cast<float>(j) / 8;
        a.SollSlu[j][0] = {0, q * 5 * (250 - xc), q * 5 * xc * (500 - xc) / 2, 0};
    }
    a.DefRara[4] = -1.2f;
    in.Aste.push_back(a);
    return in;
}

const TRigaTesto* Cerca(const std::vector<TRigaTesto>& r, const std::string& inizio)
{
    const auto it = std::find_if(r.begin(), r.end(), [&](const TRigaTesto& l) { return l.Testo.rfind(inizio, 0) == 0; });
    return it == r.end() ? nullptr : &*it;
}

} // namespace

TEST(PdlTestoLegnoCls, RigheDellaCampata)
{
    auto in = Campata(1.0f, true);
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    VerificaSolaio(in, {}, out);
    const auto r = TestoVerificaLegnoCls(in, out, 0);
    ASSERT_GT(r.size(), 100u);
    // The force on one connector the text prints, daN.
    EXPECT_NEAR(LeggiRisultatiLegnoCls(out, false).Elementi.at(0).F, 686.13, 5e-3);
    EXPECT_EQ(r[0], (TRigaTesto{"CAMPATA 0", 0, TColoreRiga::Nero, 1}));
    EXPECT_EQ(r[1], (TRigaTesto{"SOLAIO COMPOSTO LEGNO-CLS CON CONNESSIONE DEFORMABILE", 2, TColoreRiga::Nero, 1}));
    struct Attesa {
        std::string riga;
        TColoreRiga colore;
    };
    for (const auto& a : {
             Attesa{"ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :VERIFICATE  ( F.S.=1.458 )", TColoreRiga::Verde},
             Attesa{"ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=inf.) :VERIFICATE  ( F.S.=1.307 )",
                    TColoreRiga::Verde},
             Attesa{"Spessore Soletta\t:50.00 mm", TColoreRiga::Nero},
             Attesa{"Tipo legno:Legno lamellare incollato (GL24h)", TColoreRiga::Nero},
             Attesa{"Efficienza del sistema di connessione:0.408", TColoreRiga::BluNotte},
             Attesa{"Fattore di sicurezza lembo teso:1.458", TColoreRiga::Verde},
             Attesa{"F:686.13daN", TColoreRiga::Nero},
             Attesa{"EJeff:4.51E+12Nmmq", TColoreRiga::Nero},
             Attesa{"- Freccia di calcolo:10.45mm", TColoreRiga::Nero},
         }) {
        const auto* l = Cerca(r, a.riga);
        ASSERT_NE(l, nullptr) << a.riga;
        EXPECT_EQ(l->Testo, a.riga);
        EXPECT_EQ(l->Colore, a.colore) << a.riga;
    }
    // The t = ∞ efficiency in blue; one connector per section: no
    // transverse spacing.
    const auto inf = std::find_if(r.begin(), r.end(), [](const TRigaTesto& l) { return l.Testo == "VERIFICHE AL TEMPO t=inf."; });
    ASSERT_NE(inf, r.end());
    const auto eff = std::find_if(inf, r.end(), [](const TRigaTesto& l) { return l.Testo.rfind("Efficienza", 0) == 0; });
    ASSERT_NE(eff, r.end());
    EXPECT_EQ(eff->Colore, TColoreRiga::Blu);
    EXPECT_EQ(Cerca(r, "Interasse trasversale dei pioli:"), nullptr);
    // A span index beyond the list: nothing.
    EXPECT_TRUE(TestoVerificaLegnoCls(in, out, 1).empty());
    EXPECT_TRUE(TestoVerificaLegnoCls(in, out, -1).empty());
}

// Verified at t = 0, not at t = ∞; two connectors per section; no
// deflection check: only the stiffness lines of the deflection blocks.
TEST(PdlTestoLegnoCls, EsitiDiversiEPioliPerSezione)
{
    auto in = Campata(1.4f, false);
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    VerificaSolaio(in, {}, out);
    auto r = TestoVerificaLegnoCls(in, out, 0);
    const auto* s0 = Cerca(r, "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=0) ");
    const auto* si = Cerca(r, "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=inf.) ");
    ASSERT_TRUE(s0 && si);
    EXPECT_EQ(s0->Testo, "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=0) VERIFICATA  ( F.S.=1.041 )");
    EXPECT_EQ(s0->Colore, TColoreRiga::Verde);
    EXPECT_EQ(si->Testo, "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=inf.) NON VERIFICATA  ( F.S.=0.934 )");
    EXPECT_EQ(si->Colore, TColoreRiga::Rosso);
    EXPECT_EQ(Cerca(r, "SLE rare"), nullptr);
    EXPECT_NE(Cerca(r, "- Kt0:"), nullptr);
    EXPECT_NE(Cerca(r, "- (EJ)ef,ser,tinf:"), nullptr);

    in.Solaio.NumFileConnettori(2);
    VerificaSolaio(in, {}, out);
    r = TestoVerificaLegnoCls(in, out, 0);
    const auto* t = Cerca(r, "Interasse trasversale dei pioli:");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Testo, "Interasse trasversale dei pioli:60 mm");
}

// A span without load: no sagging moment, no shear, no force on the
// connector. Its factor lines and the outcomes end at their caption,
// black, marked without demand (the window writes them "Non sollecitato"),
// never a green 1000; a loaded span keeps its factors.
TEST(PdlTestoLegnoCls, FattoriSenzaDomanda)
{
    const char* const didascalie[] = {"Fattore di sicurezza lembo compresso:", "Fattore di sicurezza lembo teso:",
                                      "Fattore di sicurezza per le verifiche a flessione:",
                                      "Fattore di sicurezza per le verifiche a taglio:",
                                      "Fattore di sicurezza per le verifiche del connettore:"};
    for (const float q : {0.0f, 1.0f}) {
        SCOPED_TRACE(q);
        auto in = Campata(q, true);
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        VerificaSolaio(in, {}, out);
        const auto r = TestoVerificaLegnoCls(in, out, 0);
        for (const char* d : didascalie) {
            int n = 0;
            for (const auto& l : r) {
                if (l.Testo.rfind(d, 0) != 0)
                    continue;
                ++n;
                EXPECT_EQ(l.SenzaDomanda, q == 0) << l.Testo;
                if (q == 0) {
                    EXPECT_EQ(l.Testo, d);
                    EXPECT_EQ(l.Colore, TColoreRiga::Nero);
                } else {
                    EXPECT_GT(l.Testo.size(), std::string(d).size());
                    EXPECT_EQ(l.Colore, TColoreRiga::Verde) << l.Testo;
                }
            }
            // One at t = 0, one at t = ∞.
            EXPECT_EQ(n, 2) << d;
        }
        // The outcomes of all spans and of the span: nothing met a demand,
        // nothing passed; the caption alone, as the factors.
        for (const char* e : {"ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :",
                              "ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=inf.) :",
                              "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=0) ",
                              "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=inf.) "}) {
            const auto* l = Cerca(r, e);
            ASSERT_NE(l, nullptr) << e;
            EXPECT_EQ(l->SenzaDomanda, q == 0) << l->Testo;
            EXPECT_EQ(l->Testo == e, q == 0) << l->Testo;
            EXPECT_EQ(l->Colore, q == 0 ? TColoreRiga::Nero : TColoreRiga::Verde) << l->Testo;
            EXPECT_EQ(l->Testo.find("1000"), std::string::npos) << l->Testo;
        }
        EXPECT_EQ(SenzaDomandaLegnoCls(LeggiRisultatiLegnoCls(out, false)), q == 0);
        EXPECT_EQ(SenzaDomandaLegnoCls(LeggiRisultatiLegnoCls(out, true)), q == 0);
    }
    // No spans is no floor without demand: the rule needs a span.
    EXPECT_FALSE(SenzaDomandaLegnoCls(TRisVerLegnoClsTempo{}));
    // The loaded span's tensioned edge as the hand figures give it.
    EXPECT_NE(Cerca(TestoVerificaLegnoCls(Campata(1.0f, true), [] {
                        quarnet::Tpdl_Dati_Output_ProgTCont o;
                        auto in = Campata(1.0f, true);
                        VerificaSolaio(in, {}, o);
                        return o;
                    }(), 0),
                    "Fattore di sicurezza lembo teso:1.458"),
              nullptr);
}

// An output without spans (empty or damaged) checked nothing: the text
// keeps its heading and says so on both overall lines, black, no factor,
// for any span asked; a span that does not deflect has no deflection
// factor but its cap, written as a factor without demand.
TEST(PdlTestoLegnoCls, NessunaCampataEFrecciaNulla)
{
    auto in = Campata(1.0f, true);
    quarnet::Tpdl_Dati_Output_ProgTCont vuoto;
    ScriviRisultatiLegnoCls(vuoto, TRisVerLegnoClsTempo{}, TRisVerLegnoClsTempo{});
    for (const int s : {0, 3}) {
        const auto r = TestoVerificaLegnoCls(in, vuoto, s);
        ASSERT_EQ(r.size(), 3u) << s;
        EXPECT_EQ(r[0].Testo, "SOLAIO COMPOSTO LEGNO-CLS CON CONNESSIONE DEFORMABILE");
        for (std::size_t i : {1u, 2u}) {
            EXPECT_EQ(r[i].Testo, std::string("ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE ") +
                                      (i == 1 ? "(t=0) :" : "(t=inf.) :") +
                                      "Nessuna campata da verificare: verifica non eseguita");
            EXPECT_EQ(r[i].Colore, TColoreRiga::Nero);
            EXPECT_FALSE(r[i].SenzaDomanda);
        }
    }
    EXPECT_TRUE(TestoVerificaLegnoCls(in, vuoto, -1).empty());

    // The same span with no displacement from the solver: its
    // characteristic deflection, at both times, without demand.
    auto ferma = in;
    ferma.Aste[0].DefRara[4] = 0;
    for (const Tpdl_DatiInput_ProgTCont* caso : {&in, &ferma}) {
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        VerificaSolaio(*caso, {}, out);
        const auto r = TestoVerificaLegnoCls(*caso, out, 0);
        int n = 0;
        for (const auto& l : r) {
            if (l.Testo.rfind("- Fattore di sicurezza:", 0) != 0)
                continue;
            ++n;
            EXPECT_EQ(l.SenzaDomanda, caso == &ferma) << l.Testo;
            EXPECT_EQ(l.Colore, caso == &ferma ? TColoreRiga::Nero : TColoreRiga::Verde) << l.Testo;
            EXPECT_EQ(l.Testo.find("1000"), std::string::npos) << l.Testo;
        }
        EXPECT_EQ(n, 2);
    }
}

// A force or displacement from the solver that is no finite number, at
// the first point or past it (where a max dropped it), fails the checks
// that read it: their lines give the reason in red, never "Non
// sollecitato" (the moment's stresses were left 0) nor a pass at 1000 (the
// connector's force); the other checks keep their factors, the spans fail
// and so does the output's code. A record written before (forces not a
// number, factors at their cap, passed) reads back failed the same way.
TEST(PdlTestoLegnoCls, ValoriNonNumerici)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::string motivo = " Valori non numerici: verifica non superata";
    const char* const momento[] = {"Fattore di sicurezza lembo compresso:", "Fattore di sicurezza lembo teso:",
                                   "Fattore di sicurezza per le verifiche a flessione:"};
    const char* const taglio[] = {"Fattore di sicurezza per le verifiche a taglio:",
                                  "Fattore di sicurezza per le verifiche del connettore:"};
    struct TCaso {
        const char* nome;
        std::size_t punto;
        int componente; // 1 shear, 2 moment, 0 the displacement
        float valore;
    };
    for (const auto& c : {TCaso{"momento al primo punto", 0, 2, nan}, TCaso{"momento in mezzeria", 4, 2, nan},
                          TCaso{"momento infinito", 4, 2, inf}, TCaso{"taglio al primo punto", 0, 1, nan},
                          TCaso{"taglio a un quarto", 2, 1, nan}, TCaso{"freccia", 3, 0, nan}}) {
        SCOPED_TRACE(c.nome);
        auto in = Campata(1.0f, true);
        if (c.componente == 0)
            in.Aste[0].DefRara[c.punto] = c.valore;
        else
            in.Aste[0].SollSlu[c.punto][0][static_cast<std::size_t>(c.componente)] = c.valore;
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        VerificaSolaio(in, {}, out);
        const auto r = TestoVerificaLegnoCls(in, out, 0);
        auto controlla = [&](const char* d, bool fallita) {
            int n = 0;
            for (const auto& l : r) {
                if (l.Testo.rfind(d, 0) != 0)
                    continue;
                ++n;
                EXPECT_FALSE(l.SenzaDomanda) << l.Testo;
                EXPECT_EQ(l.Testo == d + motivo, fallita) << l.Testo;
                EXPECT_EQ(l.Colore, fallita ? TColoreRiga::Rosso : TColoreRiga::Verde) << l.Testo;
            }
            EXPECT_EQ(n, 2) << d;
        };
        for (const char* d : momento)
            controlla(d, c.componente == 2);
        for (const char* d : taglio)
            controlla(d, c.componente == 1);
        controlla("- Fattore di sicurezza:", c.componente == 0);
        const bool forze = c.componente != 0;
        for (bool lt : {false, true}) {
            const auto t = LeggiRisultatiLegnoCls(out, lt);
            ASSERT_EQ(t.Elementi.size(), 1u);
            EXPECT_EQ(t.Ok, !forze);
            EXPECT_EQ(t.Elementi[0].Ok, !forze);
            EXPECT_FALSE(SenzaDomandaLegnoCls(t.Elementi[0]).Soletta);
        }
        // 15: failed at t = ∞ (after t = 0); 16: the deflection.
        EXPECT_EQ(out.Codici[EsitoLegnoCls], forze ? 15 : 16);
        const auto* l = Cerca(r, "ESITO VERIFICA SINGOLA CAMPATA SELEZIONATA (t=0) ");
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Colore, forze ? TColoreRiga::Rosso : TColoreRiga::Verde) << l->Testo;
    }

    // The record of an older run: the sagging moment not a number, the
    // slab and bending left at their caps, the connector's force not a
    // number at its cap, passed.
    auto in = Campata(1.0f, true);
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    VerificaSolaio(in, {}, out);
    auto t0 = LeggiRisultatiLegnoCls(out, false), ti = LeggiRisultatiLegnoCls(out, true);
    for (auto* t : {&t0, &ti}) {
        auto& e = t->Elementi.at(0);
        e.MPos = nan;
        e.Sigma1 = e.SigmaM1 = e.Sigma1c = e.Sigma1t = e.Sigma2 = e.SigmaM2 = e.SfruttamentoFlessione = 0;
        e.FsCompresso = e.FsTeso = e.FsFlessione = 1000;
        e.F = nan;
        e.FsConnettore = 1000;
        e.Ok = t->Ok = true;
        e.FsMin = t->FsMin = std::min(e.FsTaglio, 1000.0f);
    }
    ScriviRisultatiLegnoCls(out, t0, ti);
    for (bool lt : {false, true}) {
        const auto t = LeggiRisultatiLegnoCls(out, lt);
        EXPECT_FALSE(t.Ok);
        EXPECT_EQ(t.FsMin, 0);
        const auto& e = t.Elementi.at(0);
        EXPECT_FALSE(e.Ok);
        EXPECT_EQ(e.FsCompresso, 0);
        EXPECT_EQ(e.FsFlessione, 0);
        EXPECT_EQ(e.FsConnettore, 0);
        EXPECT_GT(e.FsTaglio, 1);
        const auto s = SenzaDomandaLegnoCls(e);
        EXPECT_FALSE(s.Soletta || s.Flessione || s.Connettore);
    }
    const auto r = TestoVerificaLegnoCls(in, out, 0);
    for (const char* d : momento)
        EXPECT_EQ(Cerca(r, d)->Testo, d + motivo);
    EXPECT_EQ(TestoNumeroLegnoCls(nan, 2), "non numerico");
    for (const auto& l : r)
        EXPECT_EQ(l.Testo.find("NAN"), std::string::npos) << l.Testo;
    EXPECT_EQ(Cerca(r, "ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :")->Testo,
              "ESITO VERIFICA GENERALE DI TUTTE LE CAMPATE (t=0) :NON VERIFICATE  ( F.S.=0.000 )");
}
