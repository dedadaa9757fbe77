// The damage-limit chord rotation of an FRP-wrapped column of the existing
// building: the yield rotation θy of each end by the formula of Circolare
// 2019 C8.7.2.7a from the end's own φy and Lv (riferimenti/
// globali_rotazioni_sld.py), and the wrap, which confines the concrete and
// so raises the collapse rotation only, leaving θy as the bare column's.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pga/UPassoPGA_SLD.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

namespace {

// θy of C8.7.2.7a (beams and columns): φy 1/cm, lengths cm, db mm, fc and
// fy daN/cm²; the formula in m and MPa.
double ThetaYColonna(double phiY, double Lv, double h, double db, double fc, double fy)
{
    const double phi = phiY * 100, L = Lv / 100, H = h / 100, d = db / 1000;
    return phi * L / 3 + 0.0013 * (1 + 1.5 * H / L) + 0.13 * phi * d * (fy / 10) / std::sqrt(fc / 10);
}

struct TVoceSLD {
    float Domanda = 0, Capacita = 0, Lv = 0, PhiY = 0;
};
using TVociColonna = std::array<TVoceSLD, 4>; // end 0 plane 1, end 0 plane 2, end 1 ...

// The damage-limit entries of every concrete column, by record, with the
// global number of its first member.
std::map<int64_t, std::pair<int, TVociColonna>> VociSLDColonne()
{
    std::map<int64_t, std::pair<int, TVociColonna>> v;
    checkdata::TColonna::FileApri(false);
    auto k = std::make_unique<checkdata::TColonna>();
    for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
        k->FileRead(i);
        if (k->Mater != checkdata::MatCA || k->Aste.Id.size() < 2)
            continue;
        const auto pf = k->Mat_CA.PreFle(2);
        if (!pf.Get<uint8_t>(checkdata::TColonnaPreFleSLU::VerCapDefDl))
            continue;
        TVociColonna c{};
        for (std::size_t e = 0; e < 4; ++e) {
            const std::size_t o = checkdata::TColonnaPreFleSLU::VerCapDefDl + 2 + 52 * e;
            c[e] = {pf.Get<float>(o + 16), pf.Get<float>(o + 20), pf.Get<float>(o + 28), pf.Get<float>(o + 36)};
        }
        v[i] = {k->Aste.Id[1].Glob, c};
    }
    checkdata::TColonna::FileChiudi();
    return v;
}

} // namespace

TEST(GlobaliRotazioniSLD, PilastroFasciatoFRP)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "globali_rotazioni_sld";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    {
        calcrun::TContestoCalcolo c(m, lin);
        calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        ASSERT_TRUE(motore.riuscito);
    }
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    calcrun::TServiziPassoPGA s = calcrun::ServiziPassoPGA(m, lin, pga, base, {}, 2);
    s.GeneraElementi();
    checkdata::ImpostaNomeFileTmp(base);
    // Ductile and brittle members as the step tells them apart: the
    // collapse rotation is checked on the ductile ones.
    calcrun::IdentificaElementiPGA(m, lin, corlin::TPGA_PreferenzeCalcolo{}, 1.0, nullptr);

    // The collapse rotations of the columns' feet at the life-safety state
    // (10 x the site's action, as the step's ductile check takes them).
    const auto collasso = [&] {
        calcrun::TFallimentiPGA fx;
        calcrun::VerificaRotazioniDuttiliPGA(m, lin, calcrun::StatoLimitePGA_SLV, 10.0, fx);
        std::map<int64_t, float> c;
        checkdata::TColonna::FileApri(false);
        auto k = std::make_unique<checkdata::TColonna>();
        for (int64_t i = 0; i < checkdata::TColonna::FileSize(); ++i) {
            k->FileRead(i);
            if (k->Mater == checkdata::MatCA && k->TipoElementoPGA == checkdata::TEPGA_Duttile)
                c[i] = k->Mat_CA.PreFle(0).Get<float>(checkdata::TColonnaPreFleSLU::VerCapDefDs + 2 + 20);
        }
        checkdata::TColonna::FileChiudi();
        return c;
    };
    const auto collassoNudo = collasso();
    calcrun::VerificheRotazioneSLDElementi(m, lin, calcrun::SpostamentiPGA_SLD, 1.0);
    const auto tutte = VociSLDColonne();
    ASSERT_FALSE(collassoNudo.empty());
    // The first ductile column.
    const auto nude = std::map<int64_t, std::pair<int, TVociColonna>>{*tutte.find(collassoNudo.begin()->first)};

    // Two plies of 0.165 mm CFRP over the whole first column.
    auto& frp = m.EditorMateriali.Frp(1);
    frp.Efd = 230;
    frp.EpsFk = 15;
    frp.EtaA = 0.85f;
    nubrel::TRecordFrp w;
    w.Imposta(0, 1, 1, 1, 0);
    w.Byte.Set<uint8_t>(252, 1);
    w.Byte.Set<float>(253, 100);
    w.Byte.Set<uint8_t>(265, 2);
    w.Byte.Set<float>(266, 0.165f);
    w.Byte.Set<float>(496, 2);
    const int idFrp = m.AggiungiFrp(w);
    const int glob = nude.begin()->second.first;
    int pA = 0, nA = 0;
    nubrel::TAstaMovra asta;
    m.GestioneAste.getAstaGlob(glob, pA, nA, asta);
    m.GestioneAste.MutElem(pA, nA).Asta.IdFrp = idFrp;
    const auto collassoFasciato = collasso();
    calcrun::VerificheRotazioneSLDElementi(m, lin, calcrun::SpostamentiPGA_SLD, 1.0);
    const auto fasciate = VociSLDColonne();
    m.GestioneAste.MutElem(pA, nA).Asta.IdFrp = 0;
    // The wrap is seen: the wrapped column's collapse rotation rises.
    EXPECT_GT(collassoFasciato.at(nude.begin()->first), collassoNudo.at(nude.begin()->first));
    std::printf("first ductile column's foot: theta_u bare %.5f, wrapped %.5f\n", collassoNudo.at(nude.begin()->first),
                collassoFasciato.at(nude.begin()->first));

    const auto& v = fasciate.at(nude.begin()->first).second;
    const auto& v0 = nude.begin()->second.second;
    const double fc = m.EditorMateriali.Cls(1).fck, fy = m.EditorMateriali.AcciaioArm(1).fyk;
    for (std::size_t e = 0; e < 4; ++e) {
        SCOPED_TRACE(e);
        // The wrap leaves the yield rotation as it was.
        EXPECT_FLOAT_EQ(v[e].Capacita, v0[e].Capacita);
        EXPECT_FLOAT_EQ(v[e].PhiY, v0[e].PhiY);
        ASSERT_GT(v[e].Lv, 1);
        ASSERT_GT(v[e].PhiY, 0);
        // 30 x 40 column, Ø14 bars: plane 1 bends the 40 cm depth.
        const double h = e % 2 == 0 ? 40 : 30;
        const double t = ThetaYColonna(v[e].PhiY, v[e].Lv, h, 14, fc, fy);
        EXPECT_NEAR(v[e].Capacita, t, 1e-5 * t);
    }
    // The foot's two planes worked in the script from the record's φy and
    // Lv: fc = 166.6667, fy = 3666.6667 daN/cm² (the existing materials
    // means over FC).
    EXPECT_NEAR(fc, 166.6667, 1e-3);
    EXPECT_NEAR(fy, 3666.6667, 1e-3);
    EXPECT_NEAR(v[0].PhiY, 6.231976e-05, 1e-10);
    EXPECT_NEAR(v[0].Lv, 159.5664, 1e-3);
    EXPECT_NEAR(v[0].Capacita, 6.122233e-03, 1e-8);
    EXPECT_NEAR(v[1].PhiY, 8.647123e-05, 1e-10);
    EXPECT_NEAR(v[1].Lv, 142.4561, 1e-3);
    EXPECT_NEAR(v[1].Capacita, 7.230245e-03, 1e-8);
}
