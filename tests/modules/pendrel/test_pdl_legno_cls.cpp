// The check of timber-concrete composite floors: the effective stiffness of
// the two parts with a flexible joint, the stresses, the connector, the
// deflections at t = 0 and t = ∞, the spans between supports, the outcome
// codes and the span outcomes. Figures by hand in
// riferimenti/solaio_legno_cls.py (EN 1995-1-1 Annex B).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "checkdata/records/USolaiVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

#include "modules/pendrel/Pdl_LegnoCls.h"
#include "modules/pendrel/Pdl_Verifiche.h"
#include "modules/pendrel/pdl_Modulo.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

using namespace pendrel;

namespace {

// GL24h beams 120 x 240, a C25/30 slab 600 x 50 per beam on 20 mm planking,
// one beam in the strip, one Ø16 connector per row every 120 mm at the ends,
// driven 100 mm into the timber, ρm chosen for Kser = 15 kN/mm.
TGRUFO_Solaio SolaioComposto()
{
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
    return s;
}

WdT_MatWood GL24h()
{
    WdT_MatWood w;
    w.TipoLegno(1);
    w.E0mean(11500);
    w.fmk(24);
    w.ft0k(19.2f);
    w.fvk(3.5f);
    w.PesoSpecifico(385);
    w.rhom(488.0295f);
    return w;
}

// A strip of members of the given lengths on nodes of the given kinds, all
// supports of zero width, under q = 5 N/mm (5 daN/cm) along each member as
// a simply supported beam of its own: M = q x (L - x) / 2, V = q (L/2 - x).
Tpdl_DatiInput_ProgTCont Ingresso(const std::vector<float>& L, const std::vector<Tpdl_VincE>& v)
{
    Tpdl_DatiInput_ProgTCont in;
    Tpdl_class m;
    m.Clear();
    in.DatiGen = m.DatiGen();
    in.DatiGen.ClasseServizio(1);
    in.DatiGen.VerDeformRara(1);
    in.DatiGen.VerDeformFrequente(0);
    in.DatiGen.VerDeformQuasiPerm(0);
    in.DatiGen.RapportoFrecciaRara(250);
    in.DatiGen.RapportoFrecciaRaraSbalzo(125);
    in.Solaio = SolaioComposto();
    in.Cls.fck(25);
    in.Cls.Rck(30);
    in.Cls.GammaC(1.5f);
    in.Cls.Ecm(31476);
    in.Acciaio.ftk(500);
    in.Legno = GL24h();
    in.NumAste = static_cast<uint8_t>(L.size());
    float x = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        TPDL_Nodo n;
        n.x = x;
        n.Vincolo = v[i];
        in.Nodi.push_back(n);
        if (i < L.size())
            x += L[i];
    }
    for (std::size_t i = 0; i < L.size(); ++i) {
        TDatiAstaVerifica a;
        a.L = L[i];
        a.VincIni = v[i];
        a.VincFin = v[i + 1];
        for (auto* f : {&a.SollSluFaseGetto, &a.SollSlu, &a.SollRara, &a.SollFrequente, &a.SollQuasiPermanente})
            for (auto& p : *f)
                p.assign(1, {});
        const float Lc = L[i] / 10;
        for (std::size_t j = 0; j < 9; ++j) {
            const float xc = Lc * static_cast<float>(j) / 8;
            a.SollSlu[j][0] = {0, 5 * (Lc / 2 - xc), 5 * xc * (Lc - xc) / 2, 0};
        }
        // The solver's displacement: 1.2 cm at midspan.
        a.DefRara[4] = -1.2f;
        a.DefRara[3] = a.DefRara[5] = -1.1f;
        in.Aste.push_back(a);
    }
    return in;
}

Tpdl_DatiInput_ProgTCont Campata5m()
{
    return Ingresso({5000}, {Tpdl_VincE::VE_Cerniera, Tpdl_VincE::VE_Cerniera});
}

} // namespace

// t = 0, service class 1, NTC: the table of the γ-method by hand.
TEST(PdlLegnoCls, MetodoGammaTempoZero)
{
    const auto in = Campata5m();
    TRisVerLegnoClsTempo r;
    VerificaLegnoClsTempo(in, PreparaDatiProvvisori(in), r, false);
    EXPECT_NEAR(r.Kser, 15000, 0.1);
    EXPECT_NEAR(r.Ku, 10000, 0.1);
    EXPECT_NEAR(r.a, 165.0, 1e-4);
    EXPECT_FLOAT_EQ(r.kmod, 0.8f);
    EXPECT_FLOAT_EQ(r.GammaM, 1.45f);
    ASSERT_EQ(r.Elementi.size(), 1u);
    const auto& e = r.Elementi[0];
    EXPECT_FLOAT_EQ(e.PassoEquivalente, 150.0f);
    EXPECT_NEAR(e.Gamma1, 0.15170, 5e-5);
    EXPECT_NEAR(e.a1, 115.18, 5e-3);
    EXPECT_NEAR(e.a2, 49.82, 5e-3);
    EXPECT_NEAR(e.EJeff / 1e12, 4.5090, 5e-4);
    EXPECT_NEAR(e.Efficienza, 0.4078, 5e-4);
    EXPECT_NEAR(e.MPos, 1562.5, 1e-2);
    EXPECT_NEAR(e.V, 1250, 1e-2);
    EXPECT_NEAR(e.Sigma1, 1.9059, 5e-4);
    EXPECT_NEAR(e.SigmaM1, 2.7268, 5e-4);
    EXPECT_NEAR(e.Sigma2, 1.9851, 5e-4);
    EXPECT_NEAR(e.SigmaM2, 4.7824, 5e-4);
    EXPECT_NEAR(e.FsCompresso, 2.9860, 5e-4);
    EXPECT_NEAR(e.FsTeso, 1.4580, 5e-4);
    EXPECT_NEAR(e.SfruttamentoFlessione, 0.5485, 5e-4);
    EXPECT_NEAR(e.TauMax, 0.4597, 5e-4);
    EXPECT_NEAR(e.FsTaglio, 4.2007, 5e-4);
    // The force on one connector, daN, and its capacity.
    EXPECT_NEAR(e.F / 100, 6.8613, 5e-4);
    EXPECT_NEAR(e.fh0k, 26.5190, 5e-4);
    EXPECT_NEAR(e.Myk, 202676.4, 1.0);
    EXPECT_NEAR(e.FaxRk * 10, 15361.4, 0.5);
    EXPECT_NEAR(e.Rk * 10, 24216.4, 0.5);
    // The partial factor of connections, 1.5, not the glulam's 1.45
    // (13360.8 N).
    EXPECT_NEAR(e.Rd * 10, 12915.4, 0.5);
    EXPECT_NEAR(e.FsConnettore, 1.8824, 5e-4);
    // The deflection with Kser: the solver's 12 mm times r = 0.8711.
    EXPECT_NEAR(e.EJeff / e.EJefSer, 0.8711, 5e-4);
    EXPECT_NEAR(e.Frecce[0].Freccia, 10.453, 5e-3);
    EXPECT_EQ(e.Frecce[0].Sezione, 5);
    EXPECT_FLOAT_EQ(e.Frecce[0].Limite, 20.0f);
    EXPECT_FLOAT_EQ(e.Frecce[1].Fs, 1000.0f);
    EXPECT_TRUE(e.Ok);
    EXPECT_NEAR(r.FsMin, 1.4580, 5e-4);
}

// t = ∞ in service class 3: kdef 2, kmod 0.5, the concrete's modulus over
// 3, the timber's and the slip moduli over 1 + kdef; the deflection carries
// the creep (the solver's stiffness at t = 0 over the long-term service
// stiffness: 2.6121, not the 0.8711 of the two long-term stiffnesses).
TEST(PdlLegnoCls, LungoTermineClasse3)
{
    auto in = Campata5m();
    in.DatiGen.ClasseServizio(3);
    TRisVerLegnoClsTempo r;
    VerificaLegnoClsTempo(in, PreparaDatiProvvisori(in), r, true);
    EXPECT_FLOAT_EQ(r.kdef, 2.0f);
    EXPECT_FLOAT_EQ(r.kmod, 0.5f);
    EXPECT_NEAR(r.E1, 10492.0, 1e-2);
    EXPECT_NEAR(r.E2, 3833.333, 1e-3);
    EXPECT_NEAR(r.Ku, 3333.333, 1e-2);
    EXPECT_NEAR(r.fmd, 8.2759, 5e-4);
    const auto& e = r.Elementi.at(0);
    EXPECT_NEAR(e.Gamma1, 0.15170, 5e-5);
    EXPECT_NEAR(e.EJeff / 1e12, 1.5030, 5e-4);
    EXPECT_NEAR(e.Sigma1, 1.9059, 5e-4);
    EXPECT_NEAR(e.SigmaM2, 4.7824, 5e-4);
    EXPECT_NEAR(e.SfruttamentoFlessione, 0.8777, 5e-4);
    EXPECT_NEAR(e.EJeff / e.EJefSer, 0.8711, 5e-4);
    EXPECT_NEAR(e.Frecce[0].Freccia / 12, 2.6121, 5e-4);
    EXPECT_NEAR(e.Frecce[0].Freccia, 31.345, 5e-3);
    EXPECT_FALSE(e.Frecce[0].Fs >= 1);
}

// The partial factor of the timber by code and kind; the slip modulus of a
// concrete-to-timber connector by EN 1995-1-1 Tab. 7.1 (d / 23, doubled),
// not the 15 % stiffer d / 20.
TEST(PdlLegnoCls, FattoriEModuloDiScorrimento)
{
    struct Caso {
        int normativa, tipoLegno;
        float gamma;
    };
    for (const auto& c : {Caso{6, 1, 1.45f}, Caso{6, 0, 1.5f}, Caso{3, 1, 1.25f}, Caso{3, 0, 1.3f}}) {
        auto in = Campata5m();
        in.DatiGen.Normativa(static_cast<uint8_t>(c.normativa));
        in.Legno.TipoLegno(static_cast<uint8_t>(c.tipoLegno));
        TRisVerLegnoClsTempo r;
        VerificaLegnoClsTempo(in, PreparaDatiProvvisori(in), r, false);
        EXPECT_FLOAT_EQ(r.GammaM, c.gamma) << c.normativa << " " << c.tipoLegno;
    }
    EXPECT_NEAR(KserConnettoreLegnoCls(488.0295, 16), 15000.0, 0.1);
    EXPECT_LT(KserConnettoreLegnoCls(488.0295, 16), 17250.0 - 1000);
}

// Two connectors per row: the spacing and the force are those of one
// connector (the force not divided by the row's count a second time), and
// the deflection is scaled from the solver's section, which takes one
// connector per row, to the service stiffness with both.
TEST(PdlLegnoCls, DuePioliPerFila)
{
    auto in = Campata5m();
    in.Solaio.NumFileConnettori(2);
    TRisVerLegnoClsTempo r;
    VerificaLegnoClsTempo(in, PreparaDatiProvvisori(in), r, false);
    const auto& e = r.Elementi.at(0);
    EXPECT_FLOAT_EQ(e.PassoEquivalente, 75.0f);
    EXPECT_NEAR(e.Gamma1, 0.26344, 5e-5);
    EXPECT_NEAR(e.F / 100, 3.8866, 5e-4);
    EXPECT_GT(e.F / 100, 1.9433 + 1);
    EXPECT_NEAR(e.Frecce[0].Freccia, 8.609, 5e-3);
    // The capacity of one connector stays that of one connector.
    EXPECT_NEAR(e.FaxRk * 10, 15361.4, 0.5);
    EXPECT_NEAR(e.Rk * 10, 24216.4, 0.5);
}

// A hogging moment beyond 20 daN·m as well: the beam alone over the support.
// Each of the beam's checks keeps its worse case, so a sagging bending
// failure of a weak timber is never hidden by the hogging figures that
// govern the shear.
TEST(PdlLegnoCls, MomentoNegativo)
{
    auto in = Campata5m();
    in.Legno.fmk(10);
    for (auto& p : in.Aste[0].SollSlu)
        p.push_back({0, 0, 0, 0});
    in.Aste[0].SollSlu[0][1] = {0, 0, -5000, 0};
    TRisVerLegnoClsTempo r;
    VerificaLegnoClsTempo(in, PreparaDatiProvvisori(in), r, false);
    const auto& e = r.Elementi.at(0);
    EXPECT_NEAR(e.MNeg, -50.0, 1e-3);
    EXPECT_NEAR(e.FsFlessione, 0.9486, 5e-4);
    EXPECT_NEAR(e.SigmaM2, 4.7824, 5e-4);
    EXPECT_NEAR(e.TauMax, 0.6510, 5e-4);
    EXPECT_NEAR(e.FsTaglio, 2.9663, 5e-4);
    EXPECT_NEAR(e.Sigma1, 1.9059, 5e-4);
    EXPECT_FALSE(e.Ok);
    // Hogging bending of the beam alone governs when it is the worse.
    in.Legno.fmk(24);
    in.Aste[0].SollSlu[0][1] = {0, 0, -1000000, 0};
    VerificaLegnoClsTempo(in, PreparaDatiProvvisori(in), r, false);
    EXPECT_NEAR(r.Elementi.at(0).SigmaM2, 0.4340 * 200, 0.1);
    EXPECT_FLOAT_EQ(r.Elementi.at(0).Sigma2, 0.0f);
}

// A floor lacking data for the check gets an Italian error naming it, never
// a result: a connector spacing of 0 would make the joint rigid.
TEST(PdlLegnoCls, DatiMancanti)
{
    auto in = Campata5m();
    EXPECT_EQ(DatiMancantiLegnoCls(in.Solaio, in.Legno, in.Cls), "");
    in.Solaio.InterasseConnLong(0);
    in.Legno.fvk(0);
    EXPECT_EQ(DatiMancantiLegnoCls(in.Solaio, in.Legno, in.Cls),
              "Solaio composto legno-calcestruzzo: dati mancanti (interasse dei connettori, resistenze del legno).");
    TRisVerLegnoClsTempo r;
    EXPECT_THROW(VerificaLegnoClsTempo(in, PreparaDatiProvvisori(in), r, false), vantor::EMovra);
}

// Spans between supports: on kinds 1, 0, 1, 0 the first span is members 1
// and 2, the last member a cantilever (spacing at midspan as at the ends);
// a prop gives no support in service; no support before a free end, no
// span.
TEST(PdlLegnoCls, Campate)
{
    using V = Tpdl_VincE;
    auto in = Ingresso({2000, 3000, 1000}, {V::VE_Cerniera, V::VE_Libero, V::VE_Cerniera, V::VE_Libero});
    auto c = CampateLegnoCls(in, PreparaDatiProvvisori(in));
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].AstaIn, 0);
    EXPECT_EQ(c[0].AstaFin, 1);
    EXPECT_FLOAT_EQ(c[0].L, 5000);
    EXPECT_FALSE(c[0].Sbalzo);
    EXPECT_EQ(c[1].AstaIn, 2);
    EXPECT_TRUE(c[1].Sbalzo);
    TRisVerLegnoClsTempo r;
    VerificaLegnoClsTempo(in, PreparaDatiProvvisori(in), r, false);
    ASSERT_EQ(r.Elementi.size(), 2u);
    EXPECT_FLOAT_EQ(r.Elementi[1].PassoMezzeria, 120);
    EXPECT_FLOAT_EQ(r.Elementi[1].PassoEquivalente, 120);
    EXPECT_FLOAT_EQ(r.Elementi[0].PassoEquivalente, 150);

    in = Ingresso({2500, 2500}, {V::VE_Cerniera, V::VE_Puntello, V::VE_Cerniera});
    c = CampateLegnoCls(in, PreparaDatiProvvisori(in));
    ASSERT_EQ(c.size(), 1u);
    EXPECT_FLOAT_EQ(c[0].L, 5000);

    in = Ingresso({2000, 1000}, {V::VE_Libero, V::VE_Libero, V::VE_Libero});
    VerificaLegnoClsTempo(in, PreparaDatiProvvisori(in), r, false);
    EXPECT_TRUE(r.Elementi.empty());
    EXPECT_TRUE(r.Ok);
    EXPECT_FLOAT_EQ(r.FsMin, 1000.0f);
}

// A strip fixed at its first node alone is one cantilever span, checked;
// a strip no node of which holds the beams in service (free ends, props)
// has no span: the check refuses it with its reason rather than writing a
// passed code, and the module leaves it unchecked with that reason.
TEST(PdlLegnoCls, SbalzoDalPrimoNodoESenzaAppoggi)
{
    using V = Tpdl_VincE;
    struct Caso {
        std::vector<float> L;
        std::vector<V> v;
        std::size_t campate;
    };
    for (const auto& c : {Caso{{2000}, {V::VE_Incastro, V::VE_Libero}, 1},
                          Caso{{2000, 1000}, {V::VE_Incastro, V::VE_Libero, V::VE_Libero}, 1},
                          Caso{{2000, 1000}, {V::VE_Libero, V::VE_Libero, V::VE_Libero}, 0},
                          Caso{{2500, 2500}, {V::VE_Puntello, V::VE_Puntello, V::VE_Puntello}, 0}}) {
        const auto in = Ingresso(c.L, c.v);
        const auto k = CampateLegnoCls(in, PreparaDatiProvvisori(in));
        ASSERT_EQ(k.size(), c.campate) << c.L.size();
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        if (c.campate == 0) {
            try {
                VerificaSolaio(in, {}, out);
                ADD_FAILURE() << "verificato senza appoggi";
            } catch (const vantor::EMovra& e) {
                EXPECT_STREQ(e.what(), TestoSenzaAppoggiLegnoCls);
            }
            continue;
        }
        EXPECT_EQ(k[0].AstaIn, 0);
        EXPECT_EQ(k[0].AstaFin, static_cast<int>(c.L.size()) - 1);
        EXPECT_TRUE(k[0].Sbalzo);
        VerificaSolaio(in, {}, out);
        EXPECT_EQ(LeggiRisultatiLegnoCls(out, false).Elementi.size(), 1u);
        EXPECT_EQ(LeggiRisultatiLegnoCls(out, true).Elementi.size(), 1u);
    }

    Tpdl_class m;
    m.Clear();
    m.solaio(SolaioComposto());
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), GL24h());
    m.SetPt(0, 0, 0);
    m.SetPt(1, 5000, 0);
    TModuloPendrel modulo;
    for (const auto v : {V::VE_Puntello, V::VE_Libero, V::VE_Cerniera}) {
        m.SetVincE(0, v, 0);
        m.SetVincE(1, V::VE_Puntello, 0);
        EXPECT_EQ(modulo.VerificaDisponibile(m), v == V::VE_Cerniera);
        EXPECT_EQ(modulo.MotivoVerificaNonDisponibile(m), v == V::VE_Cerniera ? "" : TestoSenzaAppoggiLegnoCls);
    }
}

// The whole check into the output record: the outcome codes (14 failed at
// t = 0, 15 at t = ∞, 16 a deflection), the deflections of t = ∞ as the
// strip's service deflections, one outcome per span, and the records read
// back as written.
TEST(PdlLegnoCls, VerificaNelRecordDiUscita)
{
    struct Caso {
        float q, u; // multipliers of the load and of the solver's displacement
        uint8_t codice, esito;
    };
    // Service class 1. The deflection does not enter a span's outcome; the
    // time states' failures do.
    for (const auto& c : {Caso{0.5f, 0.5f, 0, 1}, Caso{1.2f, 1.2f, 16, 1}, Caso{1.4f, 0.5f, 15, 0},
                          Caso{1.5f, 1.5f, 16, 0}}) {
        auto in = Campata5m();
        for (auto& a : in.Aste) {
            for (auto& p : a.SollSlu)
                for (auto& e : p)
                    for (auto& v : e)
                        v *= c.q;
            for (auto& d : a.DefRara)
                d *= c.u;
        }
        quarnet::Tpdl_Dati_Output_ProgTCont out;
        VerificaSolaio(in, {}, out);
        EXPECT_EQ(out.Codici[EsitoLegnoCls], c.codice) << c.q;
        ASSERT_EQ(out.EsitiCampate.size(), 1u);
        EXPECT_EQ(out.EsitiCampate[0], c.esito) << c.q;
        EXPECT_EQ(out.FlagJ, c.esito);
        ASSERT_EQ(out.DefCarat.size(), 1u);
        EXPECT_EQ(out.Presenti[1], 1);
        const auto t0 = LeggiRisultatiLegnoCls(out, false), ti = LeggiRisultatiLegnoCls(out, true);
        TRisVerLegnoClsTempo r0, ri;
        const auto provv = PreparaDatiProvvisori(in);
        VerificaLegnoClsTempo(in, provv, r0, false);
        VerificaLegnoClsTempo(in, provv, ri, true);
        EXPECT_EQ(t0, r0);
        EXPECT_EQ(ti, ri);
        EXPECT_FLOAT_EQ(out.DefCarat[0].Freccia, ri.Elementi[0].Frecce[0].Freccia);
        // The check-result file keeps both time states.
        vantor::TFlussoMemoria f;
        quarnet::ScriviFileVerificheSolaio(f, 3, out);
        f.Posiziona(0);
        quarnet::Tpdl_Dati_Output_ProgTCont letto;
        quarnet::LeggiFileVerificheSolaio(f, letto);
        EXPECT_EQ(LeggiRisultatiLegnoCls(letto, false), r0);
        EXPECT_EQ(LeggiRisultatiLegnoCls(letto, true), ri);
    }
}

// The summary's cells of the composite floor (riferimenti/riepilogo_legno_cls.py):
// both time states are ultimate checks. Bending (cell 2) the slab's edges
// and the beam's bending: least 1.3072 (the beam at t = ∞), largest
// 44.2945 (the tensioned edge at t = ∞); shear (cell 3) the beam's shear
// and the connector: 1.4322 (the connector at t = ∞), 4.2007 (the beam at
// t = 0). No casting phase, punching or cracking; the service deflections
// stay in the strip's deflection results, flagged only where the floor
// asks their check.
TEST(PdlLegnoCls, CelleDelRiepilogo)
{
    const auto in = Campata5m();
    quarnet::Tpdl_Dati_Output_ProgTCont out;
    VerificaSolaio(in, {}, out);
    const auto r = LeggiRiepilogo(out);
    struct Cella {
        std::size_t k;
        bool applica;
        float min, max, tol;
    };
    for (const Cella c : {Cella{2, true, 1.3072f, 44.2945f, 5e-3f}, Cella{3, true, 1.4322f, 4.2007f, 5e-4f}}) {
        SCOPED_TRACE(c.k);
        EXPECT_TRUE(r[c.k].Applicabile);
        EXPECT_NEAR(r[c.k].Min, c.min, 5e-4);
        EXPECT_NEAR(r[c.k].Max, c.max, c.tol);
    }
    for (const std::size_t k : {0, 1, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_FALSE(r[k].Applicabile) << k;
    // The families the floor checks: the characteristic only.
    EXPECT_EQ(out.Presenti, (std::array<uint8_t, 4>{0, 1, 0, 0}));
    ASSERT_EQ(out.DefFreq.size(), 1u);
    EXPECT_FLOAT_EQ(out.DefFreq[0].CoefSic, 1000.0f);

    // A check without demand keeps its cap of 1000 out of the cells (it
    // made the largest 1000, and an unloaded floor a pass at 1000): a
    // connector without force leaves the shear cell to the beam's shear;
    // a span without any demand leaves both cells unchecked.
    const auto t0 = LeggiRisultatiLegnoCls(out, false), ti = LeggiRisultatiLegnoCls(out, true);
    auto senzaForza = [](TRisVerLegnoClsTempo t, bool tutto) {
        for (auto& e : t.Elementi) {
            e.F = 0, e.FsConnettore = 1000;
            if (tutto) {
                e.Sigma1c = e.Sigma1t = e.SfruttamentoFlessione = e.TauMax = 0;
                e.FsCompresso = e.FsTeso = e.FsFlessione = e.FsTaglio = 1000;
            }
        }
        return t;
    };
    TRiepilogoVerifiche a{};
    RiepilogoLegnoCls(senzaForza(t0, false), senzaForza(ti, false), a);
    EXPECT_TRUE(a[3].Applicabile);
    EXPECT_FLOAT_EQ(a[3].Min, std::min(t0.Elementi[0].FsTaglio, ti.Elementi[0].FsTaglio));
    EXPECT_NEAR(a[3].Max, 4.2007f, 5e-4);
    EXPECT_NEAR(a[2].Max, 44.2945f, 5e-3);
    TRiepilogoVerifiche b{};
    RiepilogoLegnoCls(senzaForza(t0, true), senzaForza(ti, true), b);
    EXPECT_FALSE(b[2].Applicabile);
    EXPECT_FALSE(b[3].Applicabile);
    EXPECT_FLOAT_EQ(b[2].Max, 0);
}

// A composite floor calculated by the module and checked as the check road
// does it: one 5 m span on two hinges, 2 kN/m² of service load and no
// other. The span is found, its actions and the solver's displacements
// reach the check, the module reports the floor checkable, and two runs give
// the same output.
TEST(PdlLegnoCls, SolaioCalcolatoEVerificato)
{
    Tpdl_class m;
    m.Clear();
    auto s = SolaioComposto();
    m.solaio(s);
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), GL24h());
    m.SetPt(0, 0, 0);
    m.SetPt(1, 5000, 0);
    m.SetVincE(0, Tpdl_VincE::VE_Cerniera, 0);
    m.SetVincE(1, Tpdl_VincE::VE_Cerniera, 0);
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(200);
    g.VerDeformRara(1);
    g.RapportoFrecciaRara(250);
    m.DatiGen(g);
    TModuloPendrel modulo;
    EXPECT_TRUE(modulo.VerificaDisponibile(m));
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_legno_cls";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo((dir / "composto1.calc").string());
    c2.setNomeFileCalcolo((dir / "composto2.calc").string());
    std::string msg;
    ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, &c2)) << msg;
    corlin::TPreparaDatiInviluppo inv1, inv2;
    checkdata::PreparaInviluppiSolaio(inv1, c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
    checkdata::PreparaInviluppiSolaio(inv2, c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
    quarnet::Tpdl_Dati_Output_ProgTCont o1, o2;
    modulo.EseguiVerifica(m, &inv1, &inv2, o1);
    modulo.EseguiVerifica(m, &inv1, &inv2, o2);
    EXPECT_EQ(o1, o2);
    const auto t0 = LeggiRisultatiLegnoCls(o1, false), ti = LeggiRisultatiLegnoCls(o1, true);
    ASSERT_EQ(t0.Elementi.size(), 1u);
    ASSERT_EQ(ti.Elementi.size(), 1u);
    const auto& e = t0.Elementi[0];
    EXPECT_FLOAT_EQ(e.L, 5000);
    // Ultimate 1.5 x 2 kN/m² on the 0.6 m strip.
    EXPECT_NEAR(e.MPos, 562.5, 1e-2);
    EXPECT_NEAR(e.V, 450.0, 1e-2);
    EXPECT_GT(e.F, 0);
    // The solver's displacement scaled to the service stiffness: the
    // beam's 5 q L⁴ / (384 (EI)ef,ser) with q = 1.2 N/mm, at t = 0 and, in
    // service class 2, at t = ∞ with the creep.
    EXPECT_EQ(e.Frecce[0].Sezione, 5);
    EXPECT_NEAR(e.Frecce[0].Freccia, 1.8858, 2e-3);
    EXPECT_NEAR(ti.Elementi[0].Frecce[0].Freccia, 3.6427, 2e-3);
    EXPECT_EQ(o1.EsitiCampate.size(), 1u);
    std::filesystem::remove_all(dir);

    // Without the beam timber's strengths the floor is left unchecked.
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), m.MatTavolato(), WdT_MatWood{});
    EXPECT_FALSE(modulo.VerificaDisponibile(m));
}

namespace {

// The floor as the check road hands it to the module: a floor type of
// kind 13, beams 12 cm wide at 60 cm, 31 cm deep with a 5 cm slab on 20 mm
// planking (the beam what is left, 240 mm), Ø16 connectors every 120 mm at
// the ends, 60 mm in the concrete and 100 mm in the timber; the beams'
// timber the catalogue's GL24h, the concrete C25/30.
checkdata::TGRUFO_Solaio SolaioDallaStrada()
{
    checkdata::TGRUFO_Solaio s;
    s.CodiceTipo = 12;
    s.Numero = 1;
    s.Larghezza = 12;
    s.Tipologia.Tipo = 13;
    s.Tipologia.Spessore = 31;
    s.Tipologia.SpessoreSoletta = 5;
    s.Tipologia.Interasse = 60;
    s.Tipologia.LarghezzaTravetto = 12;
    s.LegnoCls.SpessoreTavolato = 20;
    s.LegnoCls.InterasseLong = 120;
    s.LegnoCls.Diametro = 16;
    s.LegnoCls.LunghezzaCls = 60;
    s.LegnoCls.LunghezzaLegno = 100;
    return s;
}
checkdata::TMaterialiSolaio MaterialiDallaStrada()
{
    checkdata::TMaterialiSolaio m;
    m.ClsClasse = 30;
    m.Clsfck = 250;
    m.LegnoDefinito1 = true;
    m.Legno1 = checkdata::def_Wood(54, "", {}, false); // GL24h, EN 14080
    return m;
}

} // namespace

// The member check's timber record keeps its profile from byte 38 (ft,90,k
// at 46, fv,k at 58, E0,mean at 62, Gmean at 74, ρk 78, ρmean 82), the
// module's from 38 with fv,k at 46 and the moduli and densities from 56:
// the conversion goes field by field, so no value lands on another's place.
TEST(PdlLegnoCls, LegnoDalRecordDiVerifica)
{
    checkdata::TMaterialeLegnoVerifica v;
    v.Codice = 44;
    v.Nome = "Legno di prova";
    v.Flag = true;
    v.Lamellare = true;
    v.Profilo = {21, 15, 0.6f, 22, 2.6f, 3.1f, 10500, 8800, 350, 640, 375, 445};
    const auto w = LegnoDaVerifica(v);
    EXPECT_EQ(w.Classe(), 44);
    EXPECT_EQ(w.Nome(), "Legno di prova");
    EXPECT_EQ(w.FlagLegno(), 1);
    EXPECT_EQ(w.TipoLegno(), 1);
    EXPECT_FLOAT_EQ(w.fmk(), 21);
    EXPECT_FLOAT_EQ(w.ft0k(), 15);
    EXPECT_FLOAT_EQ(w.fvk(), 3.1f);
    EXPECT_FLOAT_EQ(w.E0mean(), 10500);
    EXPECT_FLOAT_EQ(w.Gmean(), 640);
    EXPECT_FLOAT_EQ(w.PesoSpecifico(), 375);
    EXPECT_FLOAT_EQ(w.rhom(), 445);
    // Read at the module's places as it stands, the member check's record
    // would give ft,90,k for fv,k (both at 46); its E0,mean is at 62.
    const auto img = v.Immagine();
    EXPECT_FLOAT_EQ(img.Get<float>(46), 0.6f);
    EXPECT_FLOAT_EQ(img.Get<float>(62), 10500);
    // Solid timber without the flag.
    v.Flag = v.Lamellare = false;
    EXPECT_EQ(LegnoDaVerifica(v).FlagLegno(), 0);
    EXPECT_EQ(LegnoDaVerifica(v).TipoLegno(), 0);
}

// A kind-13 floor handed over by the check road: the floor record gets the
// composite section and the connectors, the beams get the floor type's
// timber, the module reports the floor checkable (without that timber it
// stays unchecked), and the check's γ-method figures are those of the
// catalogue's ρmean 420 (riferimenti/solaio_legno_cls.py, "strada").
TEST(PdlLegnoCls, SolaioDallaStrada)
{
    Tpdl_class m;
    m.Clear();
    m.SetSolaio(SolaioDallaStrada());
    const auto& s = m.Solaio();
    EXPECT_EQ(s.TipoSolaioGrufo(), 12);
    EXPECT_EQ(s.NumModuli(), 1);
    EXPECT_FLOAT_EQ(s.LarghezzaModulo(), 600);
    EXPECT_FLOAT_EQ(s.SpessoreSoletta(), 50);
    EXPECT_FLOAT_EQ(s.LarghezzaAlleggerimento(), 120);
    EXPECT_FLOAT_EQ(s.AltezzaNervatura(), 240);
    EXPECT_FLOAT_EQ(s.SpessoreLamiera(), 20);
    EXPECT_FLOAT_EQ(s.LarghezzaStriscia(), 600);
    EXPECT_EQ(s.InterasseConnLong(), 120);
    EXPECT_EQ(s.DiamConnettori(), 16);
    EXPECT_EQ(s.DatiConnettori1(), 60);
    EXPECT_EQ(s.DatiConnettori2(), 100);
    EXPECT_EQ(s.NumFileConnettori(), 1);
    // Its strip on two hinges: a strip without supports is unchecked for
    // that (SbalzoDalPrimoNodoESenzaAppoggi), not for its data.
    m.SetPt(0, 0, 0);
    m.SetPt(1, 5000, 0);
    m.SetVincE(0, Tpdl_VincE::VE_Cerniera, 0);
    m.SetVincE(1, Tpdl_VincE::VE_Cerniera, 0);
    TModuloPendrel modulo;
    auto senzaLegno = MaterialiDallaStrada();
    senzaLegno.LegnoDefinito1 = false;
    m.SetMateriali(senzaLegno);
    EXPECT_FALSE(modulo.VerificaDisponibile(m));
    EXPECT_EQ(modulo.MotivoVerificaNonDisponibile(m),
              "Solaio composto legno-calcestruzzo: dati mancanti (resistenze del legno).");
    m.SetMateriali(MaterialiDallaStrada());
    EXPECT_EQ(m.MatLegno().Nome(), "GL24h");
    EXPECT_NEAR(m.MatCLS().Ecm(), 31475.8, 0.05);
    EXPECT_TRUE(modulo.VerificaDisponibile(m)) << DatiMancantiLegnoCls(m.Solaio(), m.MatLegno(), m.MatCLS());
    EXPECT_EQ(modulo.MotivoVerificaNonDisponibile(m), "");

    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(200);
    m.DatiGen(g);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pdl_legno_cls_strada";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo((dir / "strada1.calc").string());
    c2.setNomeFileCalcolo((dir / "strada2.calc").string());
    std::string msg;
    ASSERT_TRUE(modulo.EseguiCalcolo(m, msg, &c1, &c2)) << msg;
    corlin::TPreparaDatiInviluppo inv1, inv2;
    checkdata::PreparaInviluppiSolaio(inv1, c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
    checkdata::PreparaInviluppiSolaio(inv2, c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
    quarnet::Tpdl_Dati_Output_ProgTCont o;
    modulo.EseguiVerifica(m, &inv1, &inv2, o);
    std::filesystem::remove_all(dir);
    const auto t0 = LeggiRisultatiLegnoCls(o, false);
    EXPECT_NEAR(t0.Kser, 11975.57, 0.01);
    ASSERT_EQ(t0.Elementi.size(), 1u);
    const auto& e = t0.Elementi[0];
    EXPECT_NEAR(e.Gamma1, 0.12494, 5e-5);
    EXPECT_NEAR(e.a1, 121.66, 5e-3);
    EXPECT_NEAR(e.EJeff / 1e12, 4.1548, 5e-4);
    EXPECT_NEAR(e.EJeff / e.EJefSer, 0.8649, 5e-4);
    ASSERT_EQ(o.EsitiCampate.size(), 1u);
}

// One stud of a slab cast on timber (EN 1994-1-1 6.6.3.1): α by hsc/d from
// 3 d up, a stud shorter than 3 d not allowed (before, it counted with
// α = 1 as a tall one); the steel-side limit (9000 daN, above every
// concrete side here, unless it governs) and the factor
// (riferimenti/piolo_soletta.py).
TEST(PdlLegnoCls, PioloSoletta)
{
    struct Caso {
        double hsc, alfa, pcls;
    };
    for (const auto& c : {Caso{48, 0.8, 4214.81}, Caso{56, 0.9, 4741.66}, Caso{64, 1.0, 5268.51},
                          Caso{80, 1.0, 5268.51}}) {
        const auto r = ResistenzaPiolo(16, c.hsc, 25, 31476, 9000, 0);
        EXPECT_NEAR(r.Alfa, c.alfa, 1e-12) << c.hsc;
        EXPECT_NEAR(r.PCls, c.pcls, 0.05) << c.hsc;
        EXPECT_DOUBLE_EQ(r.Fs, 1000) << c.hsc;
        EXPECT_FALSE(r.NonVerificato) << c.hsc;
        EXPECT_TRUE(r.Messaggio.empty()) << c.hsc;
    }
    const auto corto = ResistenzaPiolo(16, 32, 25, 31476, 9000, 100);
    EXPECT_TRUE(corto.NonVerificato);
    EXPECT_DOUBLE_EQ(corto.PRd, 0);
    EXPECT_DOUBLE_EQ(corto.Fs, 0);
    EXPECT_EQ(corto.Messaggio,
              "Connettore a piolo non ammesso: l'altezza (32 mm) è minore di 3 volte il diametro (16 mm).");
    const auto limitato = ResistenzaPiolo(16, 80, 25, 31476, 5000, 4000);
    EXPECT_DOUBLE_EQ(limitato.PRd, 5000);
    EXPECT_DOUBLE_EQ(limitato.Fs, 1.25);
    const auto debole = ResistenzaPiolo(16, 56, 25, 31476, 9000, 7000);
    EXPECT_NEAR(debole.Fs, 0.67738, 5e-5);
    EXPECT_TRUE(debole.NonVerificato);
}
