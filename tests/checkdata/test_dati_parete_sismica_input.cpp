// Design input of a seismic wall read from the walls example model.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "modeleditor/UInputMod3D.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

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
    EXPECT_EQ(in.DGen.Normativa, d.Codici.Normativa);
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
    // The first storey's wall has the second storey's on it (its bars lap
    // into it), as high as that storey.
    EXPECT_TRUE(in.Geom.B_PresPareteTesta);
    EXPECT_EQ(in.Geom.H_PareteTesta, 300.0f);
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

    // The code's bar rules bind new materials; the wall's concrete, or the
    // vertical steel of the base storey, from tests waives them.
    EXPECT_FALSE(in.PrefCriP.BTrascuraPrescr_Armatura);
    for (const auto tipo : {vantor2::TTipoMateriale::Cls, vantor2::TTipoMateriale::AcciaioArmature}) {
        const int numero = tipo == vantor2::TTipoMateriale::Cls ? w.NumMateriale : 1;
        c->m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& ed) { ed.setEsistente(tipo, numero, true); });
        GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 40, in);
        EXPECT_TRUE(in.PrefCriP.BTrascuraPrescr_Armatura);
        c->m->ModificaMateriali([&](vantor2::TEditorMaterialiDialog& ed) { ed.setEsistente(tipo, numero, false); });
        GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 40, in);
        EXPECT_FALSE(in.PrefCriP.BTrascuraPrescr_Armatura);
    }
}

// The anchorage factor is kept in one byte: 296 diameters used to wrap
// into 40 and 300 into 44, a shorter anchorage than asked, unseen. Within
// 1-255 it is kept as given; outside, refused before anything is filled.
TEST(PareteSismicaInput, FattoreAncoraggioFuoriCampoRifiutato)
{
    for (const int f : {1, 40, 60, 255}) {
        TGeomPareteSismica g;
        ImpostaFattoreAncoraggio(g, f);
        EXPECT_EQ(FattoreAncoraggio(g), f);
    }
    for (const int f : {0, -40, 256, 296, 300}) {
        TGeomPareteSismica g;
        try {
            ImpostaFattoreAncoraggio(g, f);
            ADD_FAILURE() << f << " accepted";
        } catch (const vantor::EMovra& e) {
            EXPECT_EQ(std::string(e.what()), "Fattore di ancoraggio delle barre della parete non valido: " +
                                                 std::to_string(f) + " diametri (ammessi da 1 a 255)");
        }
        EXPECT_EQ(FattoreAncoraggio(g), 40) << "left as it was";
    }
    auto c = Caso();
    TInputPSCA in;
    GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 60, in);
    EXPECT_EQ(FattoreAncoraggio(in.Geom), 60);
    EXPECT_THROW(GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 296, in), vantor::EMovra);
    EXPECT_TRUE(in.DIP.empty()) << "nothing filled";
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

namespace {
// A site of soil C, topography T1, 5 % damping, SLV hazard ag = 0.25 g,
// F0 = 2.4, TC* = 0.30 s.
void SitoProva(nubrel::TInputMovra& m)
{
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.CategoriaSuolo = 3;
        d.Sito.CategoriaTopografica = 1;
        d.Sito.St = 1;
        d.Sito.Smorzamento = 5;
        d.Sito.Pericolosita[3] = {0.25f, 2.4f, 0.30f};
    });
}
} // namespace

// Elastic SLV ordinates at TC and at the wall's first period, checked against
// NTC 2018 §3.2.3.2.1 worked by hand for the site above: Ss = 1.70 - 0.60 F0
// ag/g = 1.34, CC = 1.05 TC*^-0.33 = 1.56221, TC = CC TC* = 0.468663 s, TB =
// TC/3 = 0.156221 s, TD = 4 ag/g + 1.6 = 2.6 s, S = Ss St = 1.34, η = 1;
// Se(TC) = ag S η F0 = 0.8040 g = 788.724 cm/s²; for TC <= T <= TD,
// Se(T) = Se(TC) TC / T; for T < TB, Se = ag S [T/TB η F0 + (1 - T/TB)].
TEST(PareteSismicaInput, SpettroATcEAlPrimoPeriodo)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    SitoProva(*m);
    // A wall along X takes the first period along X (0.8 s).
    auto se = SpettroParete(*m, 0, 0, 500, 0, 0.8, 0.6);
    EXPECT_NEAR(se.Se_Tc, 788.724, 788.724 * 1e-5);
    EXPECT_NEAR(se.Se_T1, 462.0571, 462.0571 * 1e-5);
    // At 45 degrees the period of the ellipse: 1 / sqrt(0.5/0.8² + 0.5/0.6²)
    // = 0.678823 s.
    se = SpettroParete(*m, 0, 0, 300, 300, 0.8, 0.6);
    EXPECT_NEAR(se.Se_T1, 544.5395, 544.5395 * 1e-5);
    // A wall along Y with a short period on the rising branch.
    se = SpettroParete(*m, 0, 0, 0, 400, 0.8, 0.1);
    EXPECT_NEAR(se.Se_T1, 623.1467, 623.1467 * 1e-5);

    // Through the design input, with the solver's periods; the ductility data
    // of a wall on a foundation node take the period of its own direction.
    auto c = Caso();
    ASSERT_NE(c->glob, 0);
    SitoProva(*c->m);
    c->p->NodoPiedeFondazione = true;
    c->pref->Varie.TipoVerificaDuttilita = 2;
    const TPeriodiParete periodi{0.8, 0.6, 0.8, 0.6};
    TInputPSCA in;
    GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 40, in, &periodi);
    EXPECT_NEAR(in.DGen.Se_Tc, 788.724, 788.724 * 1e-5);
    EXPECT_NEAR(in.DGen.Se_T1, 462.0571, 462.0571 * 1e-5);
    EXPECT_EQ(in.DATIInVerDuttilita.Tipo, 2);
    EXPECT_NEAR(in.DATIInVerDuttilita.T, 0.8, 1e-6);
    EXPECT_NEAR(in.DATIInVerDuttilita.q, 3.0, 1e-5); // qX along the wall
    EXPECT_EQ(in.DATIInVerDuttilita.NMin, FLT_MAX);   // no section forces read
    EXPECT_EQ(in.DGen.DatiDAN, getTipoDefault());
    // Without periods: no spectrum value and only the check kind.
    GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 40, in);
    EXPECT_EQ(in.DGen.Se_Tc, 0.0f);
    EXPECT_EQ(in.DGen.Se_T1, 0.0f);
    EXPECT_EQ(in.DATIInVerDuttilita.Tipo, 2);
    EXPECT_EQ(in.DATIInVerDuttilita.T, 0.0f);
    EXPECT_EQ(in.PrefGraficiz, 0);
    EXPECT_FALSE(in.DistintaEstesa);
    // The model's own national-annex type, once the user changed it.
    TDatiDAN dan = getTipoDefault();
    dan.Gruppi[7][0] = 1.5f;
    c->m->ModificaTipoDefaultDAN(dan);
    GeneraDatiPareteSismica(*c->m, *c->pref, *c->p, c->geo, 0, nullptr, 40, in);
    EXPECT_EQ(in.DGen.DatiDAN, dan);
}

// The whole design input of the perimeter wall of the example, its geometry
// built from the model: one design element per storey, and the raft found
// under its foot when the drawing starts the bars from the foundation.
TEST(PareteSismicaInput, DalModelloConFondazione)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    auto pref = std::make_unique<TPreferenzeVerifiche>();
    const std::array<uint8_t, 10> blocco{8, 14, 10, 30, 1, 12, 20, 10, 25, 1};
    for (int s = 0; s <= 2; ++s)
        std::copy(blocco.begin(), blocco.end(), pref->Piano[s].b + 831);
    auto p = std::make_unique<TParete>();
    p->Sismica = true;
    p->PianoTerra = 1;
    p->Luce = 1000;
    p->Pi = {0, 900, 0}, p->Pf = {1000, 900, 0};
    p->Elem.SettaLen(4);
    int k = 1;
    for (int s = 1; s <= 2; ++s)
        for (int f = 7; f <= 8; ++f) {
            const int n = m->Muri.getNumMuroFF(f, f + 1, s);
            p->Elem.Id[static_cast<std::size_t>(k++)] = {m->Muri.getIdGlobale(s, n), s, n};
        }
    TOpzioniDisegnoParete dis;
    dis.FerriDaFondazione = true;
    dis.FerriDaElementoSotto = true;
    dis.EstendiIntradossoFondazione = true;
    TInputPSCA in;
    GeneraDatiPareteSismica(*m, *pref, *p, 0, nullptr, nullptr, in, false, 40, dis);
    ASSERT_EQ(in.DIP.size(), 2u);
    EXPECT_EQ(in.Geom.VAltezze, (std::vector<float>{300, 300}));
    EXPECT_EQ(in.DIP[1].NumImp, 1);
    EXPECT_EQ(in.DIP[0].Geo.GeomForo.size(), 4u);
    EXPECT_FLOAT_EQ(in.DIP[0].Geo.Spess, 25);
    EXPECT_EQ(in.Vet_AscisseFF, (std::vector<float>{0, 500, 1000}));
    EXPECT_EQ(in.Geom.Pol_ElemTraviInf.size(), 2u);
    // The 50 cm raft on soil under the wall.
    EXPECT_TRUE(in.Geom.PresFond_Base);
    EXPECT_FLOAT_EQ(in.Geom.H_Fond, 50);
    EXPECT_FLOAT_EQ(in.Geom.Fi_Staffa_Fond, 10);
    EXPECT_TRUE(in.BEstentiArm_IntradossoFond);

    // Looking for an element below that is no foundation finds nothing.
    TGeomPareteSismica g;
    CercaFondazioneParete(*m, *p, false, false, g);
    EXPECT_FALSE(g.PresFond_Base);
    EXPECT_EQ(g.H_Fond, FLT_MAX);

    // A wall that is not seismic with a wall standing on it: the storey's
    // height when no column stands on the line.
    p->Sismica = false;
    p->Elem.SettaLen(1);
    p->Elem.Id[1] = {m->Muri.getIdGlobale(1, m->Muri.getNumMuroFF(7, 8, 1)), 1, m->Muri.getNumMuroFF(7, 8, 1)};
    GeneraDatiPareteSismica(*m, *pref, *p, 0, nullptr, nullptr, in, false, 40);
    EXPECT_TRUE(in.Geom.B_PresPareteTesta);
    EXPECT_FLOAT_EQ(in.Geom.H_PareteTesta, 300);
    EXPECT_EQ(in.Geom.H_TraveCA_Testa, 0.0f);
    EXPECT_FALSE(in.Geom.PresFond_Base); // the drawing options are off
}

// A foundation beam under the wall of line 7-8, split by the 3D editor in
// two pieces of their own depth: the shallowest piece is the one the wall's
// bars anchor in, whichever piece it is. Hand figures:
// riferimenti/fondazione_parete_spezzata.py.
TEST(PareteSismicaInput, FondazioneSpezzataLettaSuOgniPezzo)
{
    struct TCasoF {
        float h1, h2, atteso; // depths of the piece from line 7, from line 8 [cm]
    };
    const TCasoF casi[] = {{60, 60, 60}, {60, 40, 40}, {40, 60, 40}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.h1) + " " + std::to_string(c.h2));
        auto m = std::make_unique<nubrel::TInputMovra>();
        nubrel::CreaEdificioPareti(*m);
        const auto tipo = [&](float h) {
            vantor2::TSezione t;
            t.Forma = 'R', t.Nome = "Fondazione 60x" + std::to_string(static_cast<int>(h));
            t.NumMateriale = 1, t.TipoMateriale = 0, t.Fondazione = true, t.D[1] = 60, t.D[2] = h;
            return m->AggiungiTipologia(t);
        };
        const int t1 = tipo(c.h1), t2 = tipo(c.h2);
        ASSERT_EQ(m->Travi.getNumTraveFF(7, 8, 0), 0);
        m->InserisciTrave(7, 8, 0, t1);
        const int t = m->Travi.getNumTraveFF(7, 8, 0);
        const int primo = m->Travi.Elem(0, t).NumAsta;
        const auto a = m->GestioneNodi.getNodo(0, 7), b = m->GestioneNodi.getNodo(0, 8);
        const int secondo = modeleditor::SpezzaAsta(*m, 0, primo, {static_cast<float>((a.X + b.X) / 2), static_cast<float>((a.Y + b.Y) / 2), static_cast<float>((a.Z + b.Z) / 2)}).NumAsta;
        m->GestioneAste.setTipSezione(0, secondo, t2);
        ASSERT_EQ(m->AsteDellaTrave(0, t), (std::vector<int>{primo, secondo}));
        auto p = std::make_unique<TParete>();
        p->Sismica = true;
        p->PianoTerra = 1;
        p->Elem.SettaLen(1);
        const int n = m->Muri.getNumMuroFF(7, 8, 1);
        p->Elem.Id[1] = {m->Muri.getIdGlobale(1, n), 1, n};
        TGeomPareteSismica g;
        CercaFondazioneParete(*m, *p, true, false, g);
        EXPECT_TRUE(g.PresFond_Base);
        EXPECT_FLOAT_EQ(g.H_Fond, c.atteso);
    }
}

namespace {
// An envelope object whose cuts carry one combination of unit forces.
class TagliUnitari : public ITagliSezionePareti {
public:
    int cinematiche = 0, tagli = 0;
    int getDatiInviluppi(int) const override { return 1; }
    void prepara_getFSC(const TLivelloPareteSismicaPtRif&, const TOpzioniSelezione_SC&) override { ++tagli; }
    bool ElementiTaglio() const override { return true; }
    bool CombSismica(int, int) const override { return true; }
    void getSectCutForceUtente(int, int, bool, TRisultatiTaglio& r) override
    {
        r = {};
        r[0][3] = -1000;
    }
    bool CinematichePreparate() const override { return cinematiche > 0; }
    void prepara_getFSC_tuttiCin() override { ++cinematiche; }
};
} // namespace

// The kinematics of the cuts are prepared once for every wall; each level's
// cuts get their forces, and the base's axial force bounds the ductility data.
TEST(PareteSismicaInput, CinematichePreparateUnaVolta)
{
    auto m = std::make_unique<nubrel::TInputMovra>();
    nubrel::CreaEdificioPareti(*m);
    auto pref = std::make_unique<TPreferenzeVerifiche>();
    const std::array<uint8_t, 10> blocco{8, 14, 10, 30, 1, 12, 20, 10, 25, 1};
    for (int s = 0; s <= 2; ++s)
        std::copy(blocco.begin(), blocco.end(), pref->Piano[s].b + 831);
    auto p = std::make_unique<TParete>();
    p->Sismica = true;
    p->Luce = 250;
    p->Pi = {600, 100, 0}, p->Pf = {850, 100, 0};
    p->Elem.SettaLen(2);
    for (int s = 1; s <= 2; ++s) {
        const int n = m->Muri.getNumMuroFF(10, 11, s);
        p->Elem.Id[static_cast<std::size_t>(s)] = {m->Muri.getIdGlobale(s, n), s, n};
    }
    TagliUnitari E;
    TInputPSCA in;
    GeneraDatiPareteSismica(*m, *pref, *p, 0, nullptr, &E, in, false, 40);
    GeneraDatiPareteSismica(*m, *pref, *p, 0, nullptr, &E, in, false, 40);
    EXPECT_EQ(E.cinematiche, 1);
    ASSERT_EQ(in.DIP.size(), 1u); // no floor ties the core's wall
    std::size_t nTagli = 0;
    for (const auto& e : in.DIP) {
        nTagli += e.Soll_S.size();
        for (const auto& s : e.Soll_S) {
            ASSERT_EQ(s.DS_Par_SLV.size(), 1u);
            EXPECT_FLOAT_EQ(s.DS_Par_SLV[0].S_N, -1000);
        }
    }
    EXPECT_EQ(static_cast<int>(nTagli) * 2, E.tagli);
    EXPECT_FLOAT_EQ(in.DATIInVerDuttilita.NMin, -1000);
    EXPECT_FLOAT_EQ(in.DATIInVerDuttilita.NMax, -1000);
}
