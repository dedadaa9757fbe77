// The N-M domain of a beam section with an FRP strip on its bottom face:
// its points against a hand calculation, the half without the strip against
// the plain domain, the strips laid on the section's faces, and the domain
// window's curve of a strengthened span section.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "checkdata/strengthening/USezioniRinforzate.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UCampiDeformazione.h"
#include "checks/results/UDominioRinforzoFRP.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"
#include "support/trave_striscia_frp.h"

using namespace checks;

namespace {

// 30 x 50 about its centre, 3 phi 16 at y = -21, 2 phi 16 at y = +21;
// C25/30, B450C (riferimenti/dominio_frp_trave.py).
quarnet::TSezioneNew SezioneDomFrp()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float x : {-11.f, 0.f, 11.f})
        s.Ferri.push_back({x, -21.f, 16, 16.f});
    for (float x : {-11.f, 11.f})
        s.Ferri.push_back({x, 21.f, 16, 16.f});
    return s;
}

quarnet::TMaterialiSLU MaterialiDomFrp()
{
    quarnet::TMaterialiSLU m;
    m.fcd = 0.85 * 250.0 / 1.5;
    m.fyd = 4500.0 / 1.15;
    m.Es = 2.0e6;
    return m;
}

TRinforzoFrpDominioCA StrisciaDomFrp()
{
    TRinforzoFrpDominioCA r;
    r.Frp = {{0.f, -25.f, 1.2f}};
    r.EpsFd = 0.006;
    r.ffd = 1.65e6 * r.EpsFd;
    r.Nome = "FRP prova";
    return r;
}

// M of the curve where it crosses N = 0 on the side of sign `segno`.
double MomentoANNulloDomFrp(const std::vector<TPuntoDominioCA>& c, int segno)
{
    for (std::size_t i = 0; i < c.size(); ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % c.size()];
        if ((a.Y * segno <= 0 && b.Y * segno <= 0) || (a.X > 0) == (b.X > 0))
            continue;
        const double t = a.X / (a.X - b.X);
        return a.Y + t * (b.Y - a.Y);
    }
    return std::nan("");
}

void SingoloDomFrp(checkdata::TRinforzoAsta& r, std::size_t off, float v) { std::memcpy(r.B.data() + off, &v, 4); }

} // namespace

TEST(DominioFrp, PuntiControCalcoloAMano)
{
    const auto c = DominioNMRinforzoFrpCA(SezioneDomFrp(), MaterialiDomFrp(), StrisciaDomFrp());
    ASSERT_GT(c.size(), 40u);
    // riferimenti/dominio_frp_trave.py
    // Pure bending, the strip stretched (the top compressed): the strip at
    // εfd governs.
    EXPECT_NEAR(MomentoANNulloDomFrp(c, -1), -15400.86, 0.003 * 15400.86);
    // The other way the strip is compressed and carries nothing.
    EXPECT_NEAR(MomentoANNulloDomFrp(c, 1), 6933.36, 0.003 * 6933.36);
    // The balanced point, the strip at εfd and the concrete at εcu together,
    // is where the strip stops governing (x = 18.42 cm): the first point of
    // the next field on the strip's side (the plain side's field starts at
    // x = 2.3 cm, in tension, where an unsymmetric section's M changes sign).
    const TPuntoDominioCA* b = nullptr;
    for (const auto& p : c)
        if (p.Y < 0 && p.X > 0 && p.Campo == 4 && (!b || p.X < b->X))
            b = &p;
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->X, 43629.6, 0.003 * 43629.6);
    EXPECT_NEAR(b->Y, -22219.02, 0.003 * 22219.02);
    // The tensile end: every bar yielded and the strip at εfd.
    const auto t = std::min_element(c.begin(), c.end(), [](const auto& p, const auto& q) { return p.X < q.X; });
    EXPECT_NEAR(t->X, -51218.2, 0.002 * 51218.2);
}

TEST(DominioFrp, LaBarraPerno)
{
    // The sweep's tension fields pivot on the lowest bar at eps_ud: its
    // strain, recomputed from the plane, must not round above eps_ud and
    // drop the layer (it did at x = 1.62 and 2.27 cm of this section: N
    // jumped from -34729 to -18565 daN and back). Along the sweep the
    // neutral axis goes down and N only grows.
    const auto m = MaterialiDomFrp();
    for (double segno : {1.0, -1.0}) {
        quarnet::TArrayP p;
        ASSERT_EQ(DominioResistenzaSezioneCA(false, true, {}, 0, 0, segno, m.fcd, m.eps_c2, m.eps_cu, 1, 0, m.fyd,
                                             m.eps_ud, m.k, m.Es, 0, 0, 1, false, SezioneDomFrp(), p),
                  0);
        ASSERT_GT(p.size(), 100u);
        for (std::size_t i = 1; i < p.size(); ++i)
            if (p[i].Campo < 7) {
                EXPECT_GE(p[i].N, p[i - 1].N - 1.0) << segno << " " << i;
            }
    }
}

TEST(DominioFrp, SenzaStrisciaTesaComeIlDominioSemplice)
{
    // The half where the strip is compressed is the plain section's domain.
    const auto s = SezioneDomFrp();
    const auto m = MaterialiDomFrp();
    const auto frp = DominioNMRinforzoFrpCA(s, m, StrisciaDomFrp());
    const auto plain = DominioNMSezioneCA(s, m, vantor::TNormativa::DM2018, false, 120).Punti;
    EXPECT_NEAR(MomentoANNulloDomFrp(frp, 1), MomentoANNulloDomFrp(plain, 1), 0.003 * 6933.36);
    // On the strip's side the strengthened curve holds the plain one.
    TDominioCA d;
    d.Punti = frp;
    for (const auto& p : plain)
        if (p.Y < 0 && p.X > -20000 && p.X < 100000) {
            EXPECT_TRUE(d.Contiene(p.X, 0.99 * p.Y)) << p.X << " " << p.Y;
        }
    // No area, no strength: a clear error, never a curve of zeros.
    auto vuoto = StrisciaDomFrp();
    vuoto.Frp.clear();
    EXPECT_THROW(DominioNMRinforzoFrpCA(s, m, vuoto), vantor::EMovra);
    auto senza = StrisciaDomFrp();
    senza.ffd = 0;
    EXPECT_THROW(DominioNMRinforzoFrpCA(s, m, senza), vantor::EMovra);
    senza.ffd = std::nan("");
    EXPECT_THROW(DominioNMRinforzoFrpCA(s, m, senza), vantor::EMovra);
}

TEST(DominioFrp, StrisceSulleFacceDellaSezione)
{
    // Strips (kind 4) 10 cm wide, one ply of 1.2 mm on the bottom face over
    // the first 30 % of the span.
    checkdata::TRinforzoAsta r;
    r.B[6] = 4;
    SingoloDomFrp(r, 694, 10);
    r.B[698] = 1;
    SingoloDomFrp(r, 699, 30);
    r.B[703] = 1;
    SingoloDomFrp(r, 704, 1.2f);
    checkdata::TMaterialeFRP frp;
    frp.Ef = 165000, frp.EpsFk = 17, frp.EtaA = 0.85, frp.GammaFd = 1.2;
    checkdata::TCalcestruzzoFRP cls;
    cls.fcm = 33, cls.fctm = 2.56;
    // A section whose centre is not the rectangle's (a flanged one shifted
    // to its centroid): the strip lies on its lowest fibre.
    auto s = SezioneDomFrp();
    for (auto& v : s.Poligoni[0].Vertici)
        v.Y -= 3, v.X += 1;
    const auto e = StrisceFrpSezioneTrave(r, 0, 30, 50, 500, frp, cls, s);
    ASSERT_TRUE(e.has_value());
    ASSERT_EQ(e->Frp.size(), 1u);
    EXPECT_FLOAT_EQ(e->Frp[0].Y, -28.0f);
    EXPECT_FLOAT_EQ(e->Frp[0].X, 1.0f);
    EXPECT_NEAR(e->Frp[0].Area, 1.2, 1e-6);
    // σ = Ef ε at the debonding strength (N/mm² to daN/cm²).
    EXPECT_NEAR(e->ffd, 10 * frp.Ef * e->EpsFd, 1e-3 * e->ffd);
    // No strip at the span's end.
    EXPECT_FALSE(StrisceFrpSezioneTrave(r, 100, 30, 50, 500, frp, cls, s).has_value());
}

TEST(DominioFrp, CurvaDellaFinestraDominio)
{
    TFetteDominioCA f;
    f.Sezione.Sezione = SezioneDomFrp();
    f.Sezione.Materiali = MaterialiDomFrp();
    f.RinforzoFrp = StrisciaDomFrp();
    f.Rinforzo = f.RinforzoFrp->Nome;
    f.Titolo = "prova";
    f.ConMy = false;
    // A demand the plain section fails and the strip carries.
    f.NEd = 0;
    f.MxEd = -12000;
    const auto d = f.CurvaNM(60);
    ASSERT_FALSE(d.PuntiRinforzati.empty());
    EXPECT_NE(d.Nota.find("FRP prova"), std::string::npos);
    EXPECT_FALSE(d.Contiene(d.Domanda.X, d.Domanda.Y));
    TDominioCA r;
    r.Punti = d.PuntiRinforzati;
    EXPECT_TRUE(r.Contiene(d.Domanda.X, d.Domanda.Y));
    // The Mx-My slice at the demand's N carries the strip too: the demand
    // lies outside the bare curve and inside the strengthened one.
    const auto fe = f.Fetta(0, 36);
    ASSERT_FALSE(fe.PuntiRinforzati.empty());
    EXPECT_NE(fe.Nota.find("FRP prova"), std::string::npos);
    EXPECT_FALSE(fe.Contiene(fe.Domanda.X, fe.Domanda.Y));
    TDominioCA fr;
    fr.Punti = fe.PuntiRinforzati;
    EXPECT_TRUE(fr.Contiene(fe.Domanda.X, fe.Domanda.Y));
    // No bonding moment recorded: said so.
    EXPECT_NE(d.Nota.find("ε0 del supporto non considerata"), std::string::npos);
}

TEST(DominioFrp, ColonnaSulCalcestruzzoConfinato)
{
    // The checker writes into a strengthened entry: 64 strengthened, 68 the
    // added bars' area, 72 confined, 76 fccd (MPa), 80 εccu.
    TSezioneVerificataCA base;
    base.Sezione = SezioneDomFrp();
    base.Materiali = MaterialiDomFrp();
    struct TCaso {
        const char* nome;
        float rinf, aggiunta, conf, fccd, eccu;
        bool curva;
    } casi[] = {
        {"fasciatura FRP", 1, 0, 1, 21.5f, 0.0082f, true},
        {"record di una versione precedente", 0, 0, 0, 0, 0, false},
        {"rinforzata ma non confinata", 1, 0, 0, 14.17f, 0.0035f, false},
        {"angolari aggiunti", 1, 4.5f, 1, 21.5f, 0.0082f, false},
        {"valori non numerici", 1, 0, 1, std::nanf(""), 0.0082f, false},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        auto c = std::make_unique<checkdata::TColonna>();
        uint8_t* d = c->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::PreFleSLU +
                     checkdata::TColonnaPreFleSLU::ValResSezTrave + 140;
        const float v[5] = {k.rinf, k.aggiunta, k.conf, k.fccd, k.eccu};
        std::memcpy(d + 64, v, sizeof v);
        std::string nome;
        const auto r = SezioneColonnaCAConfinata(*c, 1, base, &nome);
        ASSERT_EQ(r.has_value(), k.curva);
        if (!r)
            continue;
        EXPECT_NEAR(r->Materiali.fcd, 215.0, 1e-3);
        EXPECT_NEAR(r->Materiali.eps_cu, 0.0082, 1e-7);
        EXPECT_EQ(r->Materiali.fyd, base.Materiali.fyd);
        EXPECT_EQ(r->Sezione.Ferri.size(), base.Sezione.Ferri.size());
        EXPECT_NE(nome.find("21.50 MPa"), std::string::npos) << nome;
        // Another entry of the same column holds nothing.
        EXPECT_FALSE(SezioneColonnaCAConfinata(*c, 0, base).has_value());
    }
}

TEST(DominioFrp, CampataConStrisceDelModello)
{
    // An existing 30 x 50 beam, 3 phi 14 on each face at 4 cm, whose first
    // model member carries a carbon strip (one ply of 1.2 mm, 10 cm wide)
    // on its bottom face along its 400 cm.
    nubrel::TInputMovra m;
    const auto trave_frp = prove::TraveConStrisciaFrp(m);
    const int tipo = trave_frp.Tipologia, trave = trave_frp.Trave;
    nubrel::TRecordFrp r = trave_frp.Striscia;

    auto c = std::make_unique<checkdata::TCampata>();
    c->Mater = checkdata::MatCA;
    c->Tipologia = static_cast<uint8_t>(tipo);
    c->Piano = 1;
    c->Cop = 3;
    c->Luce = 400;
    c->Aste.Aggiungi();
    c->Aste.Id[1].Glob = m.GestioneAste.getIdGlobale(1, trave);
    c->Mat_CA.PreFle(0).SetBool(checkdata::TCampataPreFleSLU::Eseguita, true);
    TFerriFacceSezione ff;
    ff.NumSup = ff.NumInf = 3;
    ff.DiamSup = ff.DiamInf = 14;
    ff.Copriferro = 4;
    const std::size_t scelte[3] = {0, 1, 2};
    ScriviFerriFacceCampata(*c, {3}, {ff, ff, ff}, scelte);

    const auto inizio = FetteDominioCampataCA(m, *c, 0);
    ASSERT_TRUE(inizio.RinforzoFrp.has_value());
    EXPECT_NE(inizio.Rinforzo.find("Carbonio"), std::string::npos);
    ASSERT_EQ(inizio.RinforzoFrp->Frp.size(), 1u);
    // The span's bottom face, turned up as the section is for the span's signs.
    EXPECT_FLOAT_EQ(inizio.RinforzoFrp->Frp[0].Y, 25.0f);
    EXPECT_NEAR(inizio.RinforzoFrp->Frp[0].Area, 1.2, 1e-6);
    const auto d = inizio.CurvaNM();
    ASSERT_FALSE(d.PuntiRinforzati.empty());
    // The strips add to the span's positive moment (bottom in tension) only.
    // riferimenti/dominio_frp_trave.py. At the support the strip debonds
    // at its end at 1.165 per mille (the concrete's tests' mean and FC, the
    // carbon class impregnated in place),
    // before the bars yield: the bare section
    // still stands, 7491.74 daN m at N = 0 (without the outer of the two
    // the curve fell inside the bare one, to 5100 daN m).
    EXPECT_NEAR(inizio.RinforzoFrp->EpsFd, 0.00116450, 1e-8);
    EXPECT_NEAR(MomentoANNulloDomFrp(d.PuntiRinforzati, 1), 7491.74, 0.003 * 7491.74);
    EXPECT_NEAR(MomentoANNulloDomFrp(d.Punti, 1), 7491.74, 0.003 * 7491.74);
    // In the middle the intermediate debonding strain is 1.914 per mille:
    // the strip adds to the span's positive moment (bottom in tension),
    // 8698.13 daN m, and nothing to the negative one.
    const auto mezzo = FetteDominioCampataCA(m, *c, 1);
    ASSERT_TRUE(mezzo.RinforzoFrp.has_value());
    EXPECT_NEAR(mezzo.RinforzoFrp->EpsFd, 0.00191443, 1e-8);
    const auto dm = mezzo.CurvaNM();
    EXPECT_NEAR(MomentoANNulloDomFrp(dm.PuntiRinforzati, 1), 8698.13, 0.003 * 8698.13);
    EXPECT_NEAR(MomentoANNulloDomFrp(dm.PuntiRinforzati, -1), -7491.74, 0.003 * 7491.74);
    // The slice of the governing case carries the strip too, and the
    // strip adds to the positive Mx only.
    const auto fc = mezzo.FettaCaso(0, 72);
    ASSERT_FALSE(fc.PuntiRinforzati.empty());
    {
        TDominioCA fr;
        fr.Punti = fc.PuntiRinforzati;
        EXPECT_TRUE(fr.Contiene(0.98 * 8698.13, 0));
        EXPECT_FALSE(fc.Contiene(0.98 * 8698.13, 0));
        EXPECT_FALSE(fr.Contiene(-1.02 * 7491.74, 0));
    }
    // A demand between the two: outside the bare curve, inside the strengthened one.
    TDominioCA rinf;
    rinf.Punti = dm.PuntiRinforzati;
    EXPECT_FALSE(dm.Contiene(0, 8500));
    EXPECT_TRUE(rinf.Contiene(0, 8500));
    // The record's quasi-permanent service moment of the section is the
    // moment at bonding, with the concrete's modulus; the note gives ε0.
    {
        const auto qp = c->Mat_CA.SleB().Comb(2);
        qp.SetBool(checkdata::TCampataSLErfq::Tens_Eseguita, true);
        qp.Set<float>(checkdata::TCampataSLErfq::Tensioni + 40 + 4, 500000.0f);
        const auto conM0 = FetteDominioCampataCA(m, *c, 1);
        ASSERT_TRUE(conM0.RinforzoFrp.has_value());
        EXPECT_FLOAT_EQ(static_cast<float>(conM0.RinforzoFrp->M0), 500000.0f);
        EXPECT_GT(conM0.RinforzoFrp->Ec, 0);
        const auto dq = conM0.CurvaNM();
        EXPECT_NE(dq.Nota.find("ε0 del supporto = "), std::string::npos) << dq.Nota;
        EXPECT_NE(dq.Nota.find("5000.00 daNm"), std::string::npos) << dq.Nota;
        EXPECT_NE(dq.Nota.find("quasi permanente"), std::string::npos) << dq.Nota;
        // The other sections keep their own (none recorded).
        EXPECT_EQ(FetteDominioCampataCA(m, *c, 0).RinforzoFrp->M0, 0);
        qp.SetBool(checkdata::TCampataSLErfq::Tens_Eseguita, false);
    }
    // Strips over the first 30 % only: none at the end.
    r.Byte.Set<float>(699, 30);
    m.GestioneAste.MutElem(1, trave).Asta.IdFrp = m.AggiungiFrp(r);
    EXPECT_TRUE(FetteDominioCampataCA(m, *c, 0).RinforzoFrp.has_value());
    EXPECT_FALSE(FetteDominioCampataCA(m, *c, 2).RinforzoFrp.has_value());
    // A strengthening of another kind (a column wrap) gives no strips.
    r.Imposta(1, 1, 1, 0, 0);
    m.GestioneAste.MutElem(1, trave).Asta.IdFrp = m.AggiungiFrp(r);
    EXPECT_FALSE(FetteDominioCampataCA(m, *c, 0).RinforzoFrp.has_value());
}
