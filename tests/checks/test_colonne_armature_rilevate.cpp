// A column of an existing building assessed with the bars and ties found on
// site (its member's rebar input): the check takes them, in their steel, at
// every limit state of the run, never designing others; a rebar input that
// cannot be a section stops the check with the member named.
// Reference values: riferimenti/colonne_armature_rilevate.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "checkdata/import/UImportaFerri_Scelta.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/run/UVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UFerriRilevati.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/pelsor/Ife_gestione.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"
#include "platform/vantor/Zip.h"
#include "support/guardia_preferenze.h"

using namespace checks;

namespace {

checkdata::TFerriAsta::TBarra B(float x, float y, uint8_t d) { return {x, y, d}; }

// The resisting moments the record keeps for column entry k lie on the
// drawn domain's slice at the entry's axial force (within 1 %).
int ResistenzeSulDominio(const TFetteDominioCA& fd, const checkdata::TColonna& c, int k)
{
    const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
    const auto pf = c.Mat_CA.PreFle(0);
    // The record keeps the checker's forces turned, moments in daN·cm.
    const double mrx = -pf.Get<float>(o + 16) / 100.0, mry = -pf.Get<float>(o + 20) / 100.0;
    if (std::hypot(mrx, mry) < 1)
        return 0;
    const auto d = fd.Fetta(fd.NEd, 720);
    EXPECT_TRUE(d.Contiene(0.99 * mrx, 0.99 * mry)) << mrx << " " << mry;
    EXPECT_FALSE(d.Contiene(1.01 * mrx, 1.01 * mry)) << mrx << " " << mry;
    return 1;
}

} // namespace

// The bars of a rectangle grouped as the column check lays a given layout:
// four corners, the same count on opposite faces, the weaker face and the
// thinnest bar of a group where they differ; a circle all its bars.
TEST(ColonneArmatureRilevate, SezioneDaiFerriRilevati)
{
    struct TCaso {
        const char* nome;
        std::vector<checkdata::TFerriAsta::TBarra> barre;
        bool circolare;
        int angoli, diamAngoli, faccia1, diamFaccia1, lati2, diamLati2;
    };
    const std::vector<TCaso> casi = {
        {"4 angoli", {B(4, 4, 14), B(26, 4, 14), B(26, 46, 14), B(4, 46, 14)}, false, 4, 14, 0, 0, 0, 0},
        {"intermedie simmetriche",
         {B(4, 4, 16), B(26, 4, 16), B(26, 46, 16), B(4, 46, 16), B(15, 4, 12), B(15, 46, 12), B(4, 25, 14),
          B(26, 25, 14)},
         false, 4, 16, 1, 12, 2, 14},
        {"faccia debole",
         {B(4, 4, 16), B(26, 4, 14), B(26, 46, 16), B(4, 46, 16), B(11, 4, 12), B(19, 4, 12), B(15, 46, 10)},
         false, 4, 14, 1, 10, 0, 0},
        {"cerchio", {B(25, 5, 16), B(45, 25, 16), B(25, 45, 14), B(5, 25, 16)}, true, 4, 14, 0, 0, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TFerriRilevati f;
        f.Barre = c.barre;
        TGruppiFerriRilevati g;
        g.x0 = -1;
        const auto a = ColonnaDaFerriRilevati(f, c.circolare, c.circolare ? 50 : 30, 50, "di prova", &g);
        // A rectangle hands back the groups it was made from, as grouping
        // its bars again gives them: the box of its corner bars' axes.
        if (c.circolare)
            EXPECT_FLOAT_EQ(g.x0, -1);
        else {
            const auto n = GruppiFerriRilevati(f.Barre);
            auto uguali = [](const TGruppiFerriRilevati::TGruppo& p, const TGruppiFerriRilevati::TGruppo& q) {
                return p.Num == q.Num && p.DiamMin == q.DiamMin && p.DiamMax == q.DiamMax;
            };
            EXPECT_TRUE(uguali(g.Angoli, n.Angoli) && uguali(g.Inf, n.Inf) && uguali(g.Sup, n.Sup) &&
                        uguali(g.Sx, n.Sx) && uguali(g.Dx, n.Dx));
            EXPECT_TRUE(g.x0 == n.x0 && g.x1 == n.x1 && g.y0 == n.y0 && g.y1 == n.y1);
            EXPECT_FLOAT_EQ(g.x0, 4);
            EXPECT_FLOAT_EQ(g.x1, 26);
            EXPECT_FLOAT_EQ(g.y0, 4);
            EXPECT_FLOAT_EQ(g.y1, 46);
        }
        EXPECT_EQ(a.NumFerriA1, c.angoli);
        EXPECT_EQ(a.DiamA1, c.diamAngoli);
        EXPECT_EQ(a.NumFerriContInf, c.faccia1);
        EXPECT_EQ(a.NumFerriContSup, c.faccia1);
        EXPECT_EQ(a.DiamCont, c.diamFaccia1);
        EXPECT_EQ(a.NumFerriCD, c.lati2);
        EXPECT_EQ(a.DiamLaterali, c.diamLati2);
    }
    // Records that are no section: refused, never designed.
    const std::vector<std::pair<const char*, std::vector<checkdata::TFerriAsta::TBarra>>> rifiutati = {
        {"nessuna barra longitudinale", {}},
        {"esce dalla sezione", {B(4, 4, 14), B(29.5f, 4, 14), B(26, 46, 14), B(4, 46, 14)}},
        {"quattro spigoli", {B(4, 4, 14), B(26, 4, 14), B(15, 46, 14)}},
    };
    for (const auto& [testo, barre] : rifiutati) {
        TFerriRilevati f;
        f.Barre = barre;
        try {
            ColonnaDaFerriRilevati(f, false, 30, 50, "del pilastro di prova");
            ADD_FAILURE() << testo;
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find(testo), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("del pilastro di prova"), std::string::npos) << e.what();
        }
    }
}

// A beam's faces: the outermost layer of each, the side bars between them
// left out, the axes at the innermost bar of each face; a face without bars
// or a bar outside the section refused.
TEST(ColonneArmatureRilevate, FacceDellaTraveDaiFerriRilevati)
{
    const auto f = FacceTraveDaFerriRilevati(
        {B(3, 3, 14), B(27, 3, 14), B(27, 47, 14), B(3, 47, 14), B(3, 25, 14), B(27, 25, 14), B(15, 4, 12)}, 30, 50,
        "di prova");
    EXPECT_EQ(f.NInf, 3);
    EXPECT_EQ(f.NSup, 2);
    EXPECT_FLOAT_EQ(f.DiamInf, 12);
    EXPECT_FLOAT_EQ(f.DiamSup, 14);
    EXPECT_FLOAT_EQ(f.AsseInf, 4);
    EXPECT_FLOAT_EQ(f.AsseSup, 3);
    EXPECT_THROW(FacceTraveDaFerriRilevati({B(3, 3, 14), B(27, 3, 14)}, 30, 50, "di prova"), vantor::EMovra);
    EXPECT_THROW(FacceTraveDaFerriRilevati({B(3, 3, 14), B(27, 49.5f, 14)}, 30, 50, "di prova"), vantor::EMovra);
}

// The example building under an assessment, one ground-storey column given
// 4 phi 14 and phi 6 ties at 20 cm, one beam span 3 phi 14 / 2 phi 12 and
// phi 6 stirrups at 20 cm: their checks record those bars and ties, their
// resisting moments and shears those of the hand reference.
TEST(ColonneArmatureRilevate, ColonnaECampataVerificateConLeArmatureRilevate)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "colonne_armature_rilevate", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    });
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    std::unique_ptr<checkdata::TColonna> col;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize() && !col; ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        if (c->Piano == 1 && c->Mater == checkdata::MatCA && c->Aste.Conta() >= 1)
            col = std::move(c);
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_TRUE(col);
    e->Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    const auto& sez = e->Modello.EditorTipologie.Tipologia(col->Tipologia);
    const float b = sez.D[1], h = sez.D[2];
    nubrel::TSchemaFerriRettangolo s;
    s.copriferro = 4, s.diametro = 14, s.diametroStaffe = 6, s.passoStaffe = 20;
    const auto& id = col->Aste.Id[1];
    e->Modello.GestioneAste.setFerri(id.LocPia, id.LocNum, {nubrel::FerriRettangolo(b, h, s)});

    auto c = std::make_unique<checkdata::TColonna>(*col);
    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
    VerificaColonnaCAModello(*c, r);
    const auto pf = c->Mat_CA.PreFle(0);
    for (std::size_t k = 0; k < 3; ++k) {
        const auto a = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * k);
        EXPECT_EQ(a.NumFerriA1, 4) << k;
        EXPECT_EQ(a.DiamA1, 14) << k;
        EXPECT_EQ(a.NumFerriContInf + a.NumFerriContSup + a.NumFerriCD + a.NumFerriEF, 0) << k;
    }
    const auto st = checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
    EXPECT_EQ(st.Dia, 6);
    ASSERT_GE(st.NumBlocchi, 1);
    for (int z = 1; z <= st.NumBlocchi; ++z)
        EXPECT_FLOAT_EQ(st.Passo(z), 200) << z;
    ASSERT_EQ(b, 50);
    ASSERT_EQ(h, 50);
    // The foot, middle and head: the design forces (daN, daN·cm) and the
    // resisting moments on their ray.
    struct TSezione {
        float N, Mx, My, MRx, MRy;
    };
    // Each section's governing corner of its seismic combinations: the least
    // compression with the largest moments of either sense.
    // Foot and head lie between the column's end stations: their
    // response-curve moments on the straight line between them (before, the
    // larger station: 2.19925e6 / 852811 at the foot, -395284 / -1.05145e6
    // at the head).
    const TSezione attese[] = {{-6041, 1.9793e6f, 786907, 676254, 268716},
                               {-6496, -253404, -753270, -231368, -687765},
                               {-5652, -331216, -843665, -262216, -668505}};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * k;
        const auto& z = attese[k];
        EXPECT_NEAR(pf.Get<float>(o), z.N, 2) << k;
        EXPECT_NEAR(pf.Get<float>(o + 4), z.Mx, 1e-4 * std::fabs(z.Mx)) << k;
        EXPECT_NEAR(pf.Get<float>(o + 8), z.My, 1e-4 * std::fabs(z.My)) << k;
        EXPECT_NEAR(pf.Get<float>(o + 16), z.MRx, 1e-3 * std::fabs(z.MRx)) << k;
        EXPECT_NEAR(pf.Get<float>(o + 20), z.MRy, 1e-3 * std::fabs(z.MRy)) << k;
    }
    // Shear: every block with the ties found, 11 451.1 daN (N in the record).
    for (int z = 0; z < st.NumBlocchi; ++z) {
        const auto& q = st.Sect[static_cast<std::size_t>(z)];
        float vrd2 = 0, vrd1 = 0, cot = 0;
        std::memcpy(&vrd2, q.data() + 24, 4), std::memcpy(&vrd1, q.data() + 28, 4), std::memcpy(&cot, q.data() + 178, 4);
        EXPECT_NEAR(vrd1, 114511, 10) << z;
        EXPECT_NEAR(vrd2, 114511, 10) << z;
        EXPECT_FLOAT_EQ(cot, 2.5f) << z;
    }

    // The same bars found in a steel of their own, fyk 3800 daN/cm² (γs
    // 1.15): the column is checked in it and each section's domain drawn in
    // it, the record's resisting moments on the curve (the foot's 600 254
    // and 187 728 daN·cm by hand).
    int n = 0;
    {
        auto& mat = e->Modello.EditorMateriali;
        for (int k = vantor2::NumMaterialiPerTipo; k >= 1 && n == 0; --k)
            if (!(mat.AcciaioArm(k).fyk > 0))
                n = k;
        ASSERT_GT(n, 0);
        const int piano = AcciaiSezioneCA(e->Modello, col->Tipologia, col->Piano, true).Barre;
        ASSERT_GT(piano, 0);
        mat.AcciaioArm(n) = mat.AcciaioArm(piano);
        mat.AcciaioArm(n).fyk = 3800;
        ASSERT_FLOAT_EQ(mat.AcciaioArm(n).GammaS, 1.15f);
        auto fr = nubrel::FerriRettangolo(b, h, s);
        fr.NumMateriale = static_cast<uint8_t>(n);
        e->Modello.GestioneAste.setFerri(id.LocPia, id.LocNum, {fr});
        auto d = std::make_unique<checkdata::TColonna>(*col);
        TRisorseVerifica r4(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*d, r4);
        const auto pd = d->Mat_CA.PreFle(0);
        const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave;
        EXPECT_NEAR(pd.Get<float>(o), attese[0].N, 2);
        EXPECT_NEAR(std::fabs(pd.Get<float>(o + 16)), 598164, 700);
        EXPECT_NEAR(std::fabs(pd.Get<float>(o + 20)), 237703, 700);
        int domini = 0;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const auto fd = FetteDominioColonnaCA(e->Modello, *d, k);
            EXPECT_NEAR(fd.Sezione.Materiali.fyd, 3800 / 1.15, 1e-2);
            domini += ResistenzeSulDominio(fd, *d, k);
        }
        EXPECT_EQ(domini, 3);
        e->Modello.GestioneAste.setFerri(id.LocPia, id.LocNum, {nubrel::FerriRettangolo(b, h, s)});
    }

    // A ground-storey beam span given 3 phi 14 at the bottom and 2 phi 12 at
    // the top, axes 4 cm from the faces, phi 6 stirrups at 20 cm.
    std::unique_ptr<checkdata::TCampata> cam;
    checkdata::TCampata::FileApri(false);
    for (int64_t k = 0; k < checkdata::TCampata::FileSize() && !cam; ++k) {
        auto c = std::make_unique<checkdata::TCampata>();
        c->FileRead(k);
        if (c->Piano == 1 && c->Mater == checkdata::MatCA && c->Forma != u'F' && c->Aste.Conta() >= 1)
            cam = std::move(c);
    }
    checkdata::TCampata::FileChiudi();
    ASSERT_TRUE(cam);
    {
        const auto& t = e->Modello.EditorTipologie.Tipologia(cam->Tipologia);
        ASSERT_EQ(t.D[1], 30);
        ASSERT_EQ(t.D[2], 50);
        nubrel::TFerriAsta f = nubrel::FerriRettangolo(30, 50, s);
        auto& g = f.Gruppi[1];
        g = {};
        for (const auto& q : {nubrel::TBarra{4, 4, 14}, nubrel::TBarra{15, 4, 14}, nubrel::TBarra{26, 4, 14},
                              nubrel::TBarra{4, 46, 12}, nubrel::TBarra{26, 46, 12}})
            g.Barre[++g.NumBarre] = q;
        const auto& ic = cam->Aste.Id[1];
        e->Modello.GestioneAste.setFerri(ic.LocPia, ic.LocNum, {f});
        auto c = std::make_unique<checkdata::TCampata>(*cam);
        TRisorseVerifica rc(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        VerificaCampataCAModello(*c, rc);
        const auto pc = c->Mat_CA.PreFle(0);
        using P = checkdata::TCampataPreFleSLU;
        const int ne = pc.B(P::NumElemVer), ns = pc.B(P::NumSezPerElemVer);
        ASSERT_GE(ne * ns, 3);
        for (int z = 0; z < ne * ns; ++z) {
            const auto a = TArmInSezTrasv::Leggi(pc.data() + P::SezioniEx + 96 * static_cast<std::size_t>(z));
            EXPECT_EQ(a.NumFerriA1, 3) << z;
            EXPECT_EQ(a.DiamA1, 14) << z;
            EXPECT_EQ(a.NumFerriA2, 2) << z;
            EXPECT_EQ(a.DiamA2, 12) << z;
        }
        // The resisting moments of the sections the record keeps: sagging
        // 792 010, hogging 402 800 daN·cm, as the moment's sign asks.
        int lette = 0;
        for (std::size_t z = 0; z < 6; ++z) {
            const std::size_t o = P::ValResSezTrave + 140 * z;
            const float med = pc.Get<float>(o + 4), mrd = pc.Get<float>(o + 16);
            if (med == 0)
                continue;
            ++lette;
            EXPECT_NEAR(std::fabs(mrd), med > 0 ? 792010 : 402800, 400) << z;
        }
        EXPECT_GE(lette, 3);
        const auto sc = checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
        EXPECT_EQ(sc.Dia, 6);
        ASSERT_GE(sc.NumBlocchi, 1);
        for (int z = 0; z < sc.NumBlocchi; ++z) {
            EXPECT_FLOAT_EQ(sc.Passo(z + 1), 200) << z;
            const auto& q = sc.Sect[static_cast<std::size_t>(z)];
            float vrd = 0, cot = 0;
            std::memcpy(&vrd, q.data() + 28, 4), std::memcpy(&cot, q.data() + 178, 4);
            EXPECT_NEAR(vrd, 114511, 10) << z;
            EXPECT_FLOAT_EQ(cot, 2.5f) << z;
        }
        // Its domain on the bars' own steel, like the column's.
        EXPECT_NEAR(FetteDominioCampataCA(e->Modello, *c, 1).Sezione.Materiali.fyd, 4500 / 1.15, 1e-2);
        f.NumMateriale = static_cast<uint8_t>(n);
        e->Modello.GestioneAste.setFerri(ic.LocPia, ic.LocNum, {f});
        auto c2 = std::make_unique<checkdata::TCampata>(*cam);
        TRisorseVerifica rc2(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        VerificaCampataCAModello(*c2, rc2);
        EXPECT_NEAR(FetteDominioCampataCA(e->Modello, *c2, 1).Sezione.Materiali.fyd, 3800 / 1.15, 1e-2);
    }

    // The rebar input without bars, or with a bar outside the column: the
    // check stops with the column named.
    auto vuoto = nubrel::FerriRettangolo(b, h, s);
    vuoto.Gruppi[1].NumBarre = 0;
    auto fuori = nubrel::FerriRettangolo(b, h, s);
    fuori.Gruppi[1].Barre[2].X = b + 1;
    for (const auto& f : {vuoto, fuori}) {
        e->Modello.GestioneAste.setFerri(id.LocPia, id.LocNum, {f});
        auto d = std::make_unique<checkdata::TColonna>(*col);
        TRisorseVerifica r2(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        EXPECT_THROW(VerificaColonnaCAModello(*d, r2), vantor::EMovra);
    }

    // Imported bars whose set gives the ties in blocks, phi 6 at 10 cm over
    // the ends and at 25 cm in the middle: the record keeps one spacing, the
    // widest, and every block is checked with it (9 160.9 daN; the ends'
    // 10 cm, which the record kept before, counted 2.5 times the middle's
    // resistance there).
    {
        pelsor::TIFE_Gestione g;
        const int32_t set = g.aggiungiFerriSezioni(pelsor::TipoSetColonna, 4);
        g.assegnaMateriale(1, set);
        g.assegnaDatiSezioniStaffe(col->Tipologia, false, false, 3, 2, 2, 6, 0, 0,
                                   {{{0.25f, 10}, {0.5f, 25}, {0.25f, 10}}}, set);
        g.aggiungiSezione(1, 1, 0);
        for (auto [x, y] : {std::pair{4.0f, 4.0f}, {46.0f, 4.0f}, {46.0f, 46.0f}, {4.0f, 46.0f}})
            g.aggiungiFerro(1, 0, 0, 0, 1, {0, x, y, 14, 0});
        const auto ferri = checkdata::FerriAstaDaSet(g, set);
        ASSERT_EQ(ferri.size(), 1u);
        EXPECT_FLOAT_EQ(ferri[0].PassoStaffe, 25);
        e->Modello.GestioneAste.setFerri(id.LocPia, id.LocNum, ferri);
        auto d = std::make_unique<checkdata::TColonna>(*col);
        TRisorseVerifica r3(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*d, r3);
        const auto sb = checkdata::TStaffature::Leggi(d->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
        ASSERT_GE(sb.NumBlocchi, 1);
        for (int z = 0; z < sb.NumBlocchi; ++z) {
            EXPECT_FLOAT_EQ(sb.Passo(z + 1), 250) << z;
            float vrd1 = 0;
            std::memcpy(&vrd1, sb.Sect[static_cast<std::size_t>(z)].data() + 28, 4);
            EXPECT_NEAR(vrd1, 91609, 10) << z;
        }
    }
}

// A column found with its bars close to the faces (4 phi 14, axes 2.5 cm)
// and jacketed: the jacket's ties lie at the model's column cover (3 cm),
// where its section detail draws them, not at the existing bars' axis
// distance; the existing bars keep their own place. The bending on the
// jacketed section, cut to 0.9, at the foot, middle and head; the shear
// the existing section's with the ties found.
TEST(ColonneArmatureRilevate, CamiciaSulleArmatureRilevate)
{
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    esempio_test::CalcolaModello(*e, "colonna_rilevata_incamiciata", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    });
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    std::unique_ptr<checkdata::TColonna> col;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize() && !col; ++k) {
        auto c = std::make_unique<checkdata::TColonna>();
        c->FileRead(k);
        if (c->Piano == 1 && c->Mater == checkdata::MatCA && c->Aste.Conta() >= 1)
            col = std::move(c);
    }
    checkdata::TColonna::FileChiudi();
    ASSERT_TRUE(col);
    e->Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoIntervento = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    });
    ASSERT_FLOAT_EQ(e->Modello.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3], 3);
    auto sez = e->Modello.EditorTipologie.Tipologia(col->Tipologia);
    ASSERT_EQ(sez.Forma, 'R');
    ASSERT_EQ(sez.D[1], 50);
    ASSERT_EQ(sez.D[2], 50);
    nubrel::TSchemaFerriRettangolo s;
    s.copriferro = 2.5f, s.diametro = 14, s.diametroStaffe = 6, s.passoStaffe = 20;
    const auto& id = col->Aste.Id[1];
    e->Modello.GestioneAste.setFerri(id.LocPia, id.LocNum, {nubrel::FerriRettangolo(50, 50, s)});
    // 10 cm all round: corner bars phi 20, one phi 16 in the middle of each
    // face, ties phi 8 at 15 cm, the column's own concrete and steel.
    vantor2::Consolidamento_Record j;
    j.Nome = "Camicia 10 cm";
    j.Tipo = 15;
    j.R[1] = j.R[2] = 10;
    j.B[1] = 20;
    j.B[2] = 16;
    j.B[3] = j.B[4] = 1;
    j.B[6] = 15;
    j.B[7] = 8;
    const int n = e->Modello.EditorConsolidamenti.Aggiungi(j);
    sez.NumConsolidamenti = 1;
    sez.Consolidamenti[1] = static_cast<uint8_t>(n + 1);
    e->Modello.ModificaTipologia(col->Tipologia, sez);

    auto c = std::make_unique<checkdata::TColonna>(*col);
    TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
    VerificaColonnaCAModello(*c, r);
    const auto pf = c->Mat_CA.PreFle(0);
    // Foot, middle, head: the design forces (daN, daN·cm) and the resisting
    // moments on their ray (with the jacket's ties at the existing bars'
    // 2.5 cm axis distance the foot's were 1 074 130 / 3 066 826, 0.7 % more).
    struct TSezione {
        float N, Mx, My, MRx, MRy;
    };
    // The foot governs with the greater compression and the larger moments
    // of its combination (the jacket's section is far stronger in bending).
    const TSezione attese[] = {{-7340, 730081, 2.05324e6f, 1.0821e6f, 3.04315e6f},
                               {-6496, -253404, -753270, -1.02002e6f, -3.03212e6f},
                               {-5652, -331216, -843665, -1.17222e6f, -2.98584e6f}};
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave + 140 * k;
        const auto& z = attese[k];
        EXPECT_NEAR(pf.Get<float>(o), z.N, 2) << k;
        EXPECT_NEAR(pf.Get<float>(o + 4), z.Mx, 1e-4 * std::fabs(z.Mx)) << k;
        EXPECT_NEAR(pf.Get<float>(o + 8), z.My, 1e-4 * std::fabs(z.My)) << k;
        EXPECT_NEAR(pf.Get<float>(o + 16), z.MRx, 1e-3 * std::fabs(z.MRx)) << k;
        EXPECT_NEAR(pf.Get<float>(o + 20), z.MRy, 1e-3 * std::fabs(z.MRy)) << k;
    }
    const auto st = checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
    EXPECT_EQ(st.Dia, 6);
    ASSERT_GE(st.NumBlocchi, 1);
    for (int z = 0; z < st.NumBlocchi; ++z) {
        const auto& q = st.Sect[static_cast<std::size_t>(z)];
        float vrd2 = 0, vrd1 = 0;
        std::memcpy(&vrd2, q.data() + 24, 4), std::memcpy(&vrd1, q.data() + 28, 4);
        EXPECT_NEAR(vrd1, 118247, 10) << z;
        EXPECT_NEAR(vrd2, 118247, 10) << z;
    }
}

// The existing example (examples/esempio_esistente.mvq): every column and
// span whose member holds the bars found on site is checked with them, its
// records holding those bars and ties, not designed ones.
TEST(ColonneArmatureRilevate, EsempioEsistenteConLeArmatureRilevate)
{
    namespace fs = std::filesystem;
    auto e = std::make_unique<esempio_test::TEsempioCalcolato>();
    const fs::path estratto = fs::path(MOVRA_TEST_TMP) / "armature_rilevate_archivio";
    fs::remove_all(estratto);
    fs::create_directories(estratto);
    vantor::ZipEstrai(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_esistente.mvq", estratto, {});
    esempio_test::CalcolaModello(*e, "armature_rilevate_esempio", [&](nubrel::TInputMovra& m) {
        bool convertita = false;
        int esito = 0;
        ASSERT_TRUE(m.ApriFile(estratto / "Archivio.mvq", false, convertita, esito)) << esito;
        // Its linear assessment: the pushover is not this test's.
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoAnalisi = 1; });
    });
    ASSERT_TRUE(e->Riuscito);
    // The archive's own preferences, as the program reads them on opening it.
    const TGuardiaPreferenzeVerifiche guardia;
    checkdata::LeggiPreferenzeVerifiche(e->Modello, estratto / "Archivio.mvq", true);
    checkdata::ImpostaNomeFileTmp(e->Base);
    GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    auto rilevati = [&](const checkdata::TListaElem& aste, TFerriRilevati& f) {
        return aste.Conta() >= 1 && LeggiFerriRilevati(e->Modello, aste.Id[1].LocPia, aste.Id[1].LocNum, f);
    };

    std::vector<std::unique_ptr<checkdata::TColonna>> colonne;
    checkdata::TColonna::FileApri(false);
    for (int64_t k = 0; k < checkdata::TColonna::FileSize(); ++k) {
        colonne.push_back(std::make_unique<checkdata::TColonna>());
        colonne.back()->FileRead(k);
    }
    checkdata::TColonna::FileChiudi();
    int verificate = 0, domini = 0;
    for (auto& c : colonne) {
        TFerriRilevati f;
        if (c->Mater != checkdata::MatCA || !rilevati(c->Aste, f))
            continue;
        SCOPED_TRACE(testing::Message() << "pilastro filo " << c->Filo << " piano " << c->Piano);
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerColonne);
        VerificaColonnaCAModello(*c, r);
        ++verificate;
        uint8_t dMin = 255;
        for (const auto& q : f.Barre)
            dMin = std::min(dMin, q.diametro);
        const auto a = TArmInSezTrasv::Leggi(c->Mat_CA.PreFle(0).data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96);
        // The example's layouts are symmetric: every bar found is checked.
        EXPECT_EQ(a.NumFerriA1 + a.NumFerriContInf + a.NumFerriContSup + a.NumFerriCD, static_cast<int>(f.Barre.size()));
        EXPECT_EQ(a.DiamA1, dMin);
        const auto st = checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + checkdata::TColonnaTaglioSLU::Staffe);
        EXPECT_EQ(st.Dia, f.DiamStaffe);
        for (int z = 1; z <= st.NumBlocchi; ++z)
            EXPECT_FLOAT_EQ(st.Passo(z), 10 * f.PassoStaffe) << z;
        // The domain window draws each section on what the check took: the
        // bars' axes where the survey puts them, the bars' own steel; the
        // record's resisting moments then lie on the drawn curve.
        const auto& tipo = e->Modello.EditorTipologie.Tipologia(c->Tipologia);
        if (vantor2::FormaTipologia(tipo.Forma) != vantor2::TFormaTipologia::Rettangolare)
            continue;
        const auto g = GruppiFerriRilevati(f.Barre);
        const float asse = AsseColonnaFerriRilevati(f, false, tipo.D[1], tipo.D[2], g);
        const double fyd = MaterialiSezioneCA(e->Modello, c->Tipologia, c->Piano, true, f.Acciaio).Slu.fyd;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            const auto fd = FetteDominioColonnaCA(e->Modello, *c, k);
            EXPECT_NEAR(fd.Sezione.Materiali.fyd, fyd, 1e-3);
            float xMax = 0, yMax = 0;
            for (const auto& q : fd.Sezione.Sezione.Ferri)
                xMax = std::max(xMax, std::fabs(q.X)), yMax = std::max(yMax, std::fabs(q.Y));
            EXPECT_NEAR(xMax, tipo.D[1] / 2 - asse, 1e-3);
            EXPECT_NEAR(yMax, tipo.D[2] / 2 - asse, 1e-3);
            domini += ResistenzeSulDominio(fd, *c, k);
        }
    }
    EXPECT_GT(verificate, 0);
    EXPECT_GT(domini, 0);

    std::vector<std::unique_ptr<checkdata::TCampata>> campate;
    checkdata::TCampata::FileApri(false);
    for (int64_t k = 0; k < checkdata::TCampata::FileSize(); ++k) {
        campate.push_back(std::make_unique<checkdata::TCampata>());
        campate.back()->FileRead(k);
    }
    checkdata::TCampata::FileChiudi();
    verificate = 0;
    for (auto& c : campate) {
        TFerriRilevati f;
        if (c->Mater != checkdata::MatCA || !rilevati(c->Aste, f))
            continue;
        SCOPED_TRACE(testing::Message() << "campata travata " << c->Travata << " piano " << c->Piano);
        TRisorseVerifica r(e->Modello, e->Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerCampateElev);
        VerificaCampataCAModello(*c, r);
        ++verificate;
        // The bars on the lowest and on the highest row of the input.
        float y0 = 1e30f, y1 = -1e30f;
        for (const auto& q : f.Barre)
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        int nInf = 0, nSup = 0;
        for (const auto& q : f.Barre)
            nInf += q.y == y0, nSup += q.y == y1;
        const auto pc = c->Mat_CA.PreFle(0);
        const int n = pc.B(checkdata::TCampataPreFleSLU::NumElemVer) * pc.B(checkdata::TCampataPreFleSLU::NumSezPerElemVer);
        ASSERT_GT(n, 0);
        for (int z = 0; z < n; ++z) {
            const auto a = TArmInSezTrasv::Leggi(pc.data() + checkdata::TCampataPreFleSLU::SezioniEx + 96 * static_cast<std::size_t>(z));
            EXPECT_EQ(a.NumFerriA1, nInf) << z;
            EXPECT_EQ(a.NumFerriA2, nSup) << z;
        }
        const auto st = checkdata::TStaffature::Leggi(c->Mat_CA.Taglio(0).data() + checkdata::TCampataTaglioSLU::Staffe);
        EXPECT_EQ(st.Dia, f.DiamStaffe);
        for (int z = 1; z <= st.NumBlocchi; ++z)
            EXPECT_FLOAT_EQ(st.Passo(z), 10 * f.PassoStaffe) << z;
        // The span's domain in the bars' own steel, as its check took them.
        EXPECT_NEAR(FetteDominioCampataCA(e->Modello, *c, 1).Sezione.Materiali.fyd,
                    MaterialiSezioneCA(e->Modello, c->Tipologia, c->Piano, false, f.Acciaio).Slu.fyd, 1e-3);
    }
    EXPECT_GT(verificate, 0);
    fs::remove_all(estratto);
}
