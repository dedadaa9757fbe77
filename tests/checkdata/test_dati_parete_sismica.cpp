// Section forces of a seismic wall's levels from a section-cut provider made
// in the test.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor2/Materiali.h"

using namespace checkdata;

namespace prova_parete_sismica {

class TagliFinti : public ITagliSezionePareti {
public:
    std::array<int, 5> numComb{3, 2, 2, 1, 1};
    int chiamate = 0, preparazioni = 0;
    bool elementi = true;
    std::vector<int> sismiche{1, 3};
    TOpzioniSelezione_SC opz;
    float quota = 0;
    int getDatiInviluppi(int t) const override { return numComb.at(static_cast<std::size_t>(t)); }
    void prepara_getFSC(const TLivelloPareteSismicaPtRif& rif, const TOpzioniSelezione_SC& o) override
    {
        ++preparazioni;
        opz = o;
        quota = rif.Quota;
    }
    bool ElementiTaglio() const override { return elementi; }
    bool CombSismica(int, int c) const override
    {
        return std::find(sismiche.begin(), sismiche.end(), c) != sismiche.end();
    }
    // P = (kind, 10 c + quota...), Q = -P except component 1 of the rare kind.
    void getSectCutForceUtente(int t, int c, bool, TRisultatiTaglio& r) override
    {
        ++chiamate;
        for (std::size_t i = 0; i < 7; ++i) {
            r[0][i] = 100.0 * t + 10.0 * c + static_cast<double>(i) + quota;
            r[1][i] = -r[0][i];
        }
        r[1][4] = -2 * r[0][4]; // the second face governs M_Y
        r[2][3] = c == 2 ? -500 : 50;
        r[3][3] = 20;
    }
};

} // namespace prova_parete_sismica

using namespace prova_parete_sismica;

TEST(PareteSismicaSollecitazioni, LivelloSenzaTagli)
{
    TagliFinti E;
    std::vector<TDISollSez> s(2);
    TDATIVerDuttilita d;
    SollecitazioniLivelloPareteSismica(0, 0, {}, {5}, 0, {}, false, E, s, d);
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(E.chiamate, 0);
    EXPECT_EQ(d.NMin, FLT_MAX);
    EXPECT_EQ(d.NMax, -FLT_MAX);
}

TEST(PareteSismicaSollecitazioni, SoloSLV)
{
    TagliFinti E;
    std::vector<TDISollSez> s;
    TDATIVerDuttilita d;
    std::vector<TLivelloPareteSismicaPtRif> rif(2);
    rif[0].Quota = 5;
    rif[1].Quota = 150;
    SollecitazioniLivelloPareteSismica(0, 300, rif, {7, 9}, 0, {}, false, E, s, d);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(E.opz.Modo, 2);
    EXPECT_EQ(E.opz.Lista1, std::vector<int32_t>{-1});
    EXPECT_EQ(E.opz.Lista2, (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(s[1].QuotaLoc_Sez, 150);
    EXPECT_EQ(s[1].QuotaSez_Glob, 450);
    ASSERT_EQ(s[0].DS_Par_SLV.size(), 3u);
    // Q = -P: the values are P's; M_Y from the second face, 2 P[4].
    const auto& f = s[0].DS_Par_SLV[1];
    EXPECT_EQ(f.S_N, 20 + 3 + 5);
    EXPECT_EQ(f.M_X, -(20 + 5 + 5));
    EXPECT_EQ(f.M_Y, -2 * (20 + 4 + 5));
    EXPECT_EQ(f.VSd, 20 + 1 + 5);
    EXPECT_EQ(s[0].DS_VSN, 50); // max(0, 50, -500, 50)
    EXPECT_TRUE(s[0].DS_Par_SLD.empty());
    EXPECT_TRUE(s[0].DS_Par_SLE_R.empty());
    EXPECT_TRUE(s[0].DS_Par_SLE_QP.empty());
    EXPECT_EQ(E.chiamate, 6);
    // Base axial extremes over the seismic combinations 1 and 3 of both cuts.
    EXPECT_EQ(d.NMin, 10 + 3 + 5);
    EXPECT_EQ(d.NMax, 30 + 3 + 150);

    TDATIVerDuttilita d1;
    SollecitazioniLivelloPareteSismica(1, 300, rif, {7}, 0, {}, false, E, s, d1);
    EXPECT_EQ(d1.NMin, FLT_MAX); // only the first level counts
    E.elementi = false;
    SollecitazioniLivelloPareteSismica(0, 300, rif, {7}, 0, {}, false, E, s, d1);
    EXPECT_EQ(d1.NMax, -FLT_MAX);
}

TEST(PareteSismicaSollecitazioni, TipiFacoltativi)
{
    TagliFinti E;
    std::vector<TDISollSez> s;
    TDATIVerDuttilita d;
    TPreferenzeSollPareteSismica p;
    p.BEffVer_Taglio_SLD = true;
    p.BEffVer_Fess_R = true;
    p.BEffVer_TE_QP = true;
    SollecitazioniLivelloPareteSismica(2, 0, std::vector<TLivelloPareteSismicaPtRif>(1), {1}, 0, p, true, E, s, d);
    ASSERT_EQ(s[0].DS_Par_SLD.size(), 2u);
    EXPECT_EQ(s[0].DS_Par_SLD[0].S_N, 100 + 10 + 3);
    ASSERT_EQ(s[0].DS_Par_SLE_R.size(), 2u);
    // Rare kind: Q as stored; equal magnitudes keep P's value (the first).
    EXPECT_EQ(s[0].DS_Par_SLE_R[1].S_N, 200 + 20 + 3);
    EXPECT_EQ(s[0].DS_Par_SLE_R[1].M_Y, 2 * (200 + 20 + 4)); // -MaxAbsSgn(P4, -2 P4)
    EXPECT_TRUE(s[0].DS_Par_SLE_F.empty());
    ASSERT_EQ(s[0].DS_Par_SLE_QP.size(), 1u);
    EXPECT_EQ(s[0].DS_Par_SLE_QP[0].VSd, 400 + 10 + 1);
    EXPECT_EQ(E.chiamate, 3 + 2 + 2 + 1);
}


TEST(PareteSismicaPreferenze, VerificheECriteri)
{
    auto p = std::make_unique<TPreferenzeVerifiche>();
    p->Slu.PareteCA.CotTetaMin = 1;
    p->Slu.PareteCA.CotTetaMax = 2.5f;
    p->Slu.PareteCA.EseguiVerTag = true;
    p->Sld.EseguiResistenza = true;
    p->Sle.PareteCA.Freq.Fessurazione = true;
    p->Sle.PareteCA.Rara.TensioniEse = true;
    p->Slu.PareteCA.UsaDueDiametri = true;
    p->EstensMaxDiam = true;
    auto v = PreferenzeVerificaParete(*p, 0);
    EXPECT_EQ(v.Cot_Teta_MAx, 2.5f);
    EXPECT_TRUE(v.BEffVer_Flex_SLD);
    EXPECT_TRUE(v.BEffVer_Taglio_SLD);
    EXPECT_TRUE(v.BEffVer_TE_R);
    EXPECT_FALSE(v.BEffVer_TE_F);
    EXPECT_TRUE(v.BEffVer_Fess_F);
    EXPECT_FALSE(v.BEffVer_Fess_R);
    // The walls' axial tension counts unless the user sets it aside.
    EXPECT_FALSE(v.BTrascuraSfNormTrazione);
    EXPECT_FALSE(v.BArmX_ParToz);
    p->Slu.PareteCA.ConsideraSNtraz = false;
    EXPECT_TRUE(PreferenzeVerificaParete(*p, 0).BTrascuraSfNormTrazione);
    p->Slu.PareteCA.ConsideraSNtraz = true;
    p->Slu.PareteCA.EseguiVerTag = false;
    EXPECT_FALSE(PreferenzeVerificaParete(*p, 0).BEffVer_Taglio_SLD);
    EXPECT_FALSE(PreferenzeVerificaParete(*p, 1).BEffVer_TE_R); // no serviceability checks under PGA assessment
    const auto c = PreferenzeCriteriParete(*p, true);
    EXPECT_TRUE(c.BTrascuraPrescr_Armatura);
    EXPECT_TRUE(c.BEstendiFiMax);
    EXPECT_TRUE(c.B_2Fi_InElem);
    EXPECT_FALSE(c.ArmPassoCost);
}

// The wall design waives the code's bar rules when the wall's concrete or
// either steel of its storey's wall preferences (vertical 3, horizontal 4
// on storey 2; steel 1 where the entry is blank) is from tests.
TEST(PareteSismicaPreferenze, PrescrizioniDaMaterialiEsistenti)
{
    auto p = std::make_unique<TPreferenzeVerifiche>();
    p->Piano[2].b[836 + 4] = 3; // vertical bars' steel
    p->Piano[2].b[831 + 4] = 4; // horizontal bars' steel
    struct Caso {
        vantor2::TTipoMateriale Tipo;
        int Numero, Piano;
        bool Atteso, SenzaPreferenze;
    };
    using vantor2::TTipoMateriale;
    const Caso casi[] = {
        {TTipoMateriale::Cls, 5, 2, true, false},              // the wall's concrete
        {TTipoMateriale::Cls, 6, 2, false, false},             // another concrete
        {TTipoMateriale::AcciaioArmature, 3, 2, true, false},  // the vertical steel
        {TTipoMateriale::AcciaioArmature, 4, 2, true, false},  // the horizontal steel
        {TTipoMateriale::AcciaioArmature, 1, 2, false, false}, // a steel the storey does not use
        {TTipoMateriale::AcciaioArmature, 1, 7, true, false},  // blank entries: steel 1
        {TTipoMateriale::AcciaioArmature, 3, 7, false, false},
        {TTipoMateriale::AcciaioArmature, 1, 2, true, true},   // no preferences: steel 1
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Tipo) << " " << c.Numero << " " << c.Piano);
        vantor2::TEditorMaterialiDialog e;
        EXPECT_FALSE(TrascuraPrescrizioniParete(e, p.get(), c.Piano, 5));
        e.setEsistente(c.Tipo, c.Numero, true);
        EXPECT_EQ(TrascuraPrescrizioniParete(e, c.SenzaPreferenze ? nullptr : p.get(), c.Piano, 5), c.Atteso);
    }
}

TEST(PareteSismicaPreferenze, LimitiArmaturaDelLivello)
{
    auto p = std::make_unique<TPreferenzeVerifiche>();
    auto blocco = [&](int piano, std::array<uint8_t, 10> v) {
        std::copy(v.begin(), v.end(), p->Piano[piano].b + 831);
    };
    blocco(1, {10, 20, 10, 25, 1, 12, 24, 15, 30, 2});
    blocco(2, {8, 16, 12, 20, 1, 14, 26, 10, 35, 2});
    const auto a = PreferenzeArmaturaLivello(*p, {1, 2, 1}, "B450C", "FeB38K");
    EXPECT_EQ(a.ArmV.FiMinUtente, 12);
    EXPECT_EQ(a.ArmV.FiMaxUtente, 26);
    EXPECT_EQ(a.ArmV.InteraxMin_Utente, 10);
    EXPECT_EQ(a.ArmV.InteraxMax_Utente, 35);
    EXPECT_EQ(a.ArmV.FiSup, 26);
    EXPECT_EQ(a.ArmO.FiMinUtente, 8);
    EXPECT_EQ(a.ArmO.FiMaxUtente, 20);
    EXPECT_EQ(a.ArmO.FiSup, 30);
    const auto vuoto = PreferenzeArmaturaLivello(*p, {}, "Utente", "B450A");
    EXPECT_EQ(vuoto.ArmV.FiMinUtente, 255);
    EXPECT_EQ(vuoto.ArmV.InteraxMin_Utente, FLT_MAX);
    EXPECT_EQ(vuoto.ArmV.FiSup, 26);
    EXPECT_THROW(PreferenzeArmaturaLivello(*p, {52}, "B450C", "B450C"), vantor::ERangeError);

    int o = 0, v = 0;
    AcciaiArmaturaParete(*p, 1, o, v);
    EXPECT_EQ(o, 1);
    EXPECT_EQ(v, 2);
    EXPECT_THROW(AcciaiArmaturaParete(*p, 0, o, v), vantor::ERangeError); // steel number 0
}

TEST(PareteSismicaPreferenze, FattoreDiStruttura)
{
    auto p = std::make_unique<TPreferenzeVerifiche>();
    // Along x the ellipse gives qX, along y qY.
    EXPECT_NEAR(FattoreStrutturaParete(0, 0, 500, 0, 3.0, 2.0, true, *p), 3.0, 1e-5);
    EXPECT_NEAR(FattoreStrutturaParete(0, 0, 0, 500, 3.0, 2.0, true, *p), 2.0, 1e-5);
    // At 45 degrees: 1 / sqrt(cos²/qX² + sin²/qY²).
    EXPECT_NEAR(FattoreStrutturaParete(0, 0, 100, 100, 3.0, 2.0, true, *p), 1 / std::sqrt(0.5 / 9 + 0.5 / 4), 1e-5);
    EXPECT_NEAR(FattoreStrutturaParete(0, 0, 500, 0, 3.0, 2.0, false, *p), 3.0, 1e-5);
    p->Slu.PareteCA.UsaSpettroEl_NonDiss = true;
    EXPECT_EQ(FattoreStrutturaParete(0, 0, 500, 0, 3.0, 2.0, false, *p), 1.0f);
    EXPECT_TRUE(SpettroElasticoParete(false, *p));
    EXPECT_FALSE(SpettroElasticoParete(true, *p));
    EXPECT_NEAR(FattoreStrutturaParete(0, 0, 500, 0, 3.0, 2.0, true, *p), 3.0, 1e-5);
}

namespace {
void PuntoVicino(const vantor::TPoint3DS& p, double x, double y, double z)
{
    EXPECT_NEAR(p.X, x, 1e-3);
    EXPECT_NEAR(p.Y, y, 1e-3);
    EXPECT_NEAR(p.Z, z, 1e-3);
}
} // namespace

TEST(PareteSismicaGeometria, RiferimentiLivelloRettangolare)
{
    TLivelloPareteSismica liv;
    liv.Quota = 0;
    liv.Altezza = 300;
    liv.PolRett = true;
    GeneraRiferimentiLivello(liv, 500, true, 0, {});
    ASSERT_EQ(liv.RifSol.size(), 3u);
    EXPECT_EQ(liv.RifSol[0].Quota, 5);   // a cut at the very bottom is raised to 5 cm
    EXPECT_EQ(liv.RifSol[1].Quota, 150);
    EXPECT_EQ(liv.RifSol[2].Quota, 295); // and one at the top lowered to Altezza - 5
    PuntoVicino(liv.RifSol[0].PtB, 250, 0, 5);
    PuntoVicino(liv.RifSol[0].PtX, 260, 0, 5);
    PuntoVicino(liv.RifSol[0].PtY, 250, 10, 5);

    // An opening whose mid-height (148) lies within 5 cm of the middle cut
    // (150) merges with it.
    TLivelloPareteSismica l2;
    l2.Quota = 300;
    l2.Altezza = 300;
    l2.PolRett = true;
    l2.Fori.push_back({{100, 98}, 80, 100});
    GeneraRiferimentiLivello(l2, 500, true, 0, {});
    ASSERT_EQ(l2.RifSol.size(), 3u);
    EXPECT_EQ(l2.RifSol[1].Quota, 148);
    PuntoVicino(l2.RifSol[1].PtB, 250, 0, 448);

    // A beam 40 cm deep lowers the top and middle cuts.
    TLivelloPareteSismica l3;
    l3.Altezza = 300;
    l3.PolRett = true;
    GeneraRiferimentiLivello(l3, 500, true, 40, {});
    ASSERT_EQ(l3.RifSol.size(), 3u);
    EXPECT_EQ(l3.RifSol[1].Quota, 130);
    EXPECT_EQ(l3.RifSol[2].Quota, 260);
}

TEST(PareteSismicaGeometria, RiferimentiRuotatiENonRettangolari)
{
    TLivelloPareteSismica liv;
    liv.Quota = 0;
    liv.Altezza = 300;
    liv.PolRett = true;
    // A wall along +y: local x is the model's y, across it the model's -x.
    GeneraRiferimentiLivello(liv, 500, false, 0, {M_PI / 2, 10, 20});
    ASSERT_EQ(liv.RifSol.size(), 2u);
    PuntoVicino(liv.RifSol[0].PtB, 0, 260, 25);
    PuntoVicino(liv.RifSol[0].PtY, -10, 260, 25);

    // A level whose upper part is only 100 cm wide: cuts only where the
    // chord reaches min(500, max(500/3, 100)).
    TLivelloPareteSismica l;
    l.Quota = 0;
    l.Altezza = 300;
    l.Poligono = {{0, 0}, {500, 0}, {500, 200}, {100, 200}, {100, 300}, {0, 300}};
    GeneraRiferimentiLivello(l, 500, false, 0, {});
    ASSERT_EQ(l.RifSol.size(), 2u);
    EXPECT_EQ(l.RifSol[0].Quota, 5);
    EXPECT_EQ(l.RifSol[1].Quota, 200);
}

TEST(PareteSismicaGeometria, LivelliEContenuto)
{
    auto l = LivelliDaConfini({300, 0, 600, 300.05f});
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Quota, 0);
    EXPECT_EQ(l[0].Altezza, 300);
    EXPECT_NEAR(l[1].Altezza, 300, 1e-3);

    // Two pieces one above the other, the upper one set back by 5 cm; a
    // third, U-shaped piece whose legs the lower band cuts apart.
    std::vector<TPezzoPareteSismica> pezzi = {
        {{{0, 0}, {500, 0}, {500, 300}, {0, 300}}, 0},
        {{{0, 300}, {500, 300}, {500, 600}, {0, 600}}, 5},
    };
    ContenutoLivelli(l, pezzi, 500);
    EXPECT_EQ(l[0].VetElem, std::vector<int32_t>{1});
    EXPECT_EQ(l[1].VetElem, std::vector<int32_t>{2});
    EXPECT_TRUE(l[0].PolRett);
    EXPECT_NEAR(vantor::Libreriag::GeomAree(l[0].Poligono).Area, 150000, 1);
    AscisseETraslazioni(l, pezzi);
    EXPECT_EQ(l[0].Ascisse, (std::vector<float>{0, 500}));
    EXPECT_EQ(l[0].Trasla, 0);
    EXPECT_EQ(l[1].Trasla, 5);

    UnisciLivelloPrecedente(l, 1);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].Altezza, 600);
    EXPECT_EQ(l[0].VetElem, (std::vector<int32_t>{1, 2}));
    EXPECT_NEAR(std::abs(vantor::Libreriag::GeomAree(l[0].Poligono).Area), 300000, 1);
    EXPECT_THROW(UnisciLivelloPrecedente(l, 1), vantor::ERangeError);

    auto u = LivelliDaConfini({0, 200, 300});
    const std::vector<TPezzoPareteSismica> arco = {
        {{{0, 0}, {100, 0}, {100, 200}, {400, 200}, {400, 0}, {500, 0}, {500, 300}, {0, 300}}, 0}};
    ContenutoLivelli(u, arco, 500);
    EXPECT_EQ(u[0].VetElem, (std::vector<int32_t>{1, 1})); // the two legs
    EXPECT_NEAR(std::abs(vantor::Libreriag::GeomAree(u[0].Poligono).Area), 20000, 1); // the first part of the union
    EXPECT_EQ(u[1].VetElem, std::vector<int32_t>{1});
    EXPECT_TRUE(u[1].PolRett);
    AscisseETraslazioni(u, arco);
    EXPECT_EQ(u[0].Ascisse, (std::vector<float>{0, 500}));
}

TEST(PareteSismicaGeometria, ElementiDiEstremo)
{
    TDatiPareteSismica d;
    const TRiferimentoPareteSismica rif{0, 100, 0}; // the wall starts at x = 100
    // A 30 cm column at the start end (x = 100): crossings at 90 and 120.
    AggiungiElementoEstremo(d, true, true, 0, 300, 100, 0, {{120, 0}, {90, 0}}, 500, rif);
    ASSERT_EQ(d.PilS.size(), 1u);
    EXPECT_TRUE(d.PilSMatCa[0]);
    ASSERT_EQ(d.PilS[0].size(), 4u);
    EXPECT_EQ(d.PilS[0][0], (vantor::TPointS{0, 300}));
    EXPECT_EQ(d.PilS[0][2], (vantor::TPointS{20, 0})); // the farthest crossing closes the rectangle
    // A column found from the start end but nearer the right end goes right.
    AggiungiElementoEstremo(d, true, false, 0, 300, 590, 0, {{610, 0}}, 500, rif);
    ASSERT_EQ(d.PilD.size(), 1u);
    EXPECT_FALSE(d.PilDMatCa[0]);
    // Flank walls are concrete whatever is passed; no crossings, nothing.
    AggiungiElementoEstremo(d, false, false, 0, 300, 100, 0, {{100, 0}, {100, 20}}, 500, rif);
    ASSERT_EQ(d.ParS.size(), 1u);
    EXPECT_TRUE(d.ParSMatCa[0]);
    AggiungiElementoEstremo(d, false, true, 0, 300, 100, 0, {}, 500, rif);
    EXPECT_EQ(d.ParS.size() + d.ParD.size(), 1u);
    // Rotation: a wall along +y.
    const auto p = PuntoInElevazione(0, 250, 40, {M_PI / 2, 10, 20});
    EXPECT_NEAR(p.X, 240, 1e-4);
    EXPECT_NEAR(p.Y, 20, 1e-4);
}
