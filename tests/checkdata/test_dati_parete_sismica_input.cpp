// Design input of a seismic wall read from the walls example model.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "checkdata/UDatiPareteSismicaInput.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"

using namespace checkdata;

namespace {

struct TCaso {
    std::unique_ptr<nubrel::TInputMovra> m = std::make_unique<nubrel::TInputMovra>();
    std::unique_ptr<TPreferenzeVerifiche> pref = std::make_unique<TPreferenzeVerifiche>();
    std::unique_ptr<TParete> p = std::make_unique<TParete>();
    TDatiPareteSismica geo;
    int piano = 0, glob = 0;
};

// The first concrete wall of the example on the lowest storey that has one,
// as one seismic check element of one level.
std::unique_ptr<TCaso> Caso()
{
    auto c = std::make_unique<TCaso>();
    nubrel::CreaEdificioPareti(*c->m);
    c->m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = 3.0f, d.Sito.qY = 2.0f; });
    for (int s = 0; s <= nubrel::MaxPiani && c->glob == 0; ++s)
        for (int n = 1; n <= c->m->Muri.numElementi(s) && c->glob == 0; ++n)
            if (c->m->Muri.getMuro(n, s).TipoMateriale == 0) {
                c->piano = s;
                c->glob = c->m->Muri.getIdGlobale(s, n);
            }
    auto& p = *c->p;
    p.Sismica = true;
    p.PianoTerra = static_cast<uint8_t>(c->piano);
    p.Luce = 400;
    p.Cop = 3;
    p.Pi = {0, 0, 0};
    p.Pf = {400, 0, 0};
    p.Ni = 11, p.Nf = 12;
    p.NatPilIn = 1;
    p.ConVerIn = 30;
    p.Elem.SettaLen(1);
    p.Elem.Id[1] = {c->glob, c->piano, 1};
    p.Elem.Nodi[0] = 11, p.Elem.Nodi[1] = 12;
    TLivelloPareteSismica l;
    l.VetElem = {1};
    l.Quota = 0, l.Altezza = 300;
    l.Fori.push_back({{100, 0}, 90, 210});
    l.Ascisse = {0, 400};
    l.PolRett = true;
    c->geo.Liv = {l};
    // Base storey block: horizontal then vertical bars (min/max diameter,
    // min/max spacing, steel number).
    const std::array<uint8_t, 10> blocco{8, 14, 10, 30, 1, 12, 20, 10, 25, 1};
    std::copy(blocco.begin(), blocco.end(), c->pref->Piano[c->piano].b + 831);
    auto& sle = c->pref->Sle.PareteCA;
    sle.Rara.CoefTensLimCLS = 0.6f, sle.Rara.CoefTensLimACC = 0.8f, sle.Rara.AmpiezzaMax = 0.3f;
    sle.Perm.CoefTensLimCLS = 0.45f, sle.Perm.AmpiezzaMax = 0.2f;
    return c;
}

} // namespace

TEST(PareteSismicaInput, DatiGeneraliMaterialiEPreferenzeDalModello)
{
    auto c = Caso();
    ASSERT_NE(c->glob, 0) << "the walls example has a concrete wall";
    TInputPSCA in;
    GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 40, in);
    const auto& d = c->m->DatiGenModello.StrutturaDatiGenerali;
    int s = 0, n = 0;
    const auto w = c->m->Muri.getMuroGlob(c->glob, s, n);
    EXPECT_EQ(in.N_FiloFisso_Sx, 11);
    EXPECT_EQ(in.N_FiloFisso_Dx, 12);
    EXPECT_EQ(in.DGen.ClasDutt, c->m->DatiGenModello.getCodiceDuttilita());
    EXPECT_EQ(in.DGen.Normativa, static_cast<uint8_t>(d.Codici.Normativa));
    EXPECT_FLOAT_EQ(in.DGen.q_Factor, 3.0f); // a wall along x takes qX
    EXPECT_EQ(in.DGen.Se_Tc, 0.0f);               // no calculation results given
    EXPECT_TRUE(in.DGen.B_PareteSismica);
    EXPECT_TRUE(in.DGen.BPareteDuttile);
    EXPECT_FALSE(in.DGen.B_DURISOL);
    EXPECT_EQ(in.Geom.Base, 400.0f);
    EXPECT_EQ(in.Geom.Coprif, 3.0f);
    EXPECT_EQ(in.Geom.Factor_Fi_ProAncor, 40);
    ASSERT_EQ(in.Geom.VAltezze.size(), 1u);
    EXPECT_EQ(in.Geom.VAltezze[0], 300.0f);
    EXPECT_EQ(in.Geom.H_Fond, FLT_MAX);
    EXPECT_EQ(in.Geom.H_PareteTesta, FLT_MAX);
    EXPECT_EQ(in.DATIInVerDuttilita.NMin, FLT_MAX);

    ASSERT_EQ(in.DIP.size(), 1u);
    const auto& e = in.DIP[0];
    const auto& cls = c->m->EditorMateriali.Cls(w.NumMateriale);
    const auto& acc = c->m->EditorMateriali.AcciaioArm(1);
    EXPECT_EQ(e.Mat.M_Cls, &cls); // a reference into the archive
    EXPECT_EQ(e.Mat.M_Arm_V, &acc);
    EXPECT_FLOAT_EQ(e.Mat.M_SigmaLimiteCls_RR, 0.6f * cls.fck);
    EXPECT_FLOAT_EQ(e.Mat.M_SigmaLimiteCls_QP, 0.45f * cls.fck);
    EXPECT_FLOAT_EQ(e.Mat.M_SigmaLimiteAcciaio_RR, 0.8f * acc.fyk);
    EXPECT_FLOAT_EQ(e.Mat.wklim_RR, 0.3f);
    EXPECT_FLOAT_EQ(e.Mat.M_CoeffOmo, static_cast<float>(d.Materiali.CoeffOmogeneizzazione));
    EXPECT_EQ(e.PrefArm.ArmV.FiMinUtente, 12);
    EXPECT_EQ(e.PrefArm.ArmO.FiMaxUtente, 14);
    EXPECT_FLOAT_EQ(e.Geo.Spess, w.Spessore);
    ASSERT_EQ(e.Geo.GeomForo.size(), 1u);
    EXPECT_EQ(e.Geo.GeomForo[0].L_B, 90.0f);
    EXPECT_TRUE(e.Geo.BPil_CA_Sx);
    EXPECT_FALSE(e.Geo.BPil_CA_Dx);
    EXPECT_EQ(e.Geo.Lung_PilSx, 30.0f);
    EXPECT_TRUE(e.Soll_S.empty()); // no envelope object
}

TEST(PareteSismicaInput, GradiAcciaioEErrori)
{
    EXPECT_EQ(CodiceTipoAcciaioParete("FeB38K"), 2);
    EXPECT_EQ(CodiceTipoAcciaioParete("B450C"), 3);
    EXPECT_EQ(CodiceTipoAcciaioParete("S500"), 4);

    auto c = Caso();
    ASSERT_NE(c->glob, 0);
    TInputPSCA in;
    // Without behaviour factors the wall is elastic, never a NaN factor.
    c->m->ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 0; });
    GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 40, in);
    EXPECT_EQ(in.DGen.q_Factor, 1.0f);
    c->geo.Liv[0].VetElem.clear(); // a level without pieces
    EXPECT_THROW(GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 40, in), vantor::ERangeError);
    c->geo.Liv[0].VetElem = {2}; // no such piece
    EXPECT_THROW(GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 40, in), vantor::ERangeError);
}
