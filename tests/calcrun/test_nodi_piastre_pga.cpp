// A joint of the existing example jacketed with steel plates through the
// joint phase of a step of the linear assessment: the plates (from the
// joint strengthening record of its model node) take their share of the
// panel's shear, the concrete's principal stresses the rest.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/strengthening/UConsolidamentiCAM.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;
using namespace calcrun;

namespace {

struct TNodoLetto {
    int Piano = 0, Nodo = 0;
    float TrazioneX = 0, CompressioneX = 0, TrazioneY = 0, CompressioneY = 0, VX = 0;
    uint8_t Esito = 0;
    bool Cam = false, Frp = false;
    uint8_t Tipo = 0;
    float PiastraV = 0, PiastraM = 0, Vjbd = 0;
};

std::map<int64_t, TNodoLetto> LeggiNodiSLV()
{
    std::map<int64_t, TNodoLetto> v;
    checkdata::TNodoStru::FileApri(false);
    auto n = std::make_unique<checkdata::TNodoStru>();
    for (int64_t i = 0; i < checkdata::TNodoStru::FileSize(); ++i) {
        n->FileRead(i);
        if (n->EsitoVerifica == checkdata::EV_None)
            continue;
        const checkdata::TNodoConfinato b = n->Confinamento_Slu;
        TNodoLetto l;
        l.Piano = n->Piano;
        l.Nodo = n->Nodo;
        l.TrazioneX = b.Arm.SigNt_X;
        l.TrazioneY = b.Arm.SigNt_Y;
        l.CompressioneX = b.Cls.SigNc_X;
        l.CompressioneY = b.Cls.SigNc_Y;
        l.VX = b.Vn_X;
        l.Esito = n->EsitoVerifica;
        l.Cam = b.Cam.Presente;
        l.Frp = b.Frp.Presente;
        l.Tipo = b.Cam.tipover;
        l.PiastraV = b.Cam.S_PiasV_X;
        l.PiastraM = b.Cam.S_PiasM_X;
        l.Vjbd = b.Cam.Vjbd_X;
        v[i] = l;
    }
    checkdata::TNodoStru::FileChiudi();
    return v;
}

} // namespace

TEST(NodiPiastrePGA, PiastreDelNodoNellaCorsa)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_nodi_piastre_pga";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    {
        TContestoCalcolo c(m, lin);
        TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
        motore.EseguiSenzaAttese();
        ASSERT_TRUE(motore.riuscito);
    }
    corlin::TDatiCalcoloPGA pga;
    pga.setNomeFileCalcolo(base + ".calcolazionePGA");
    pga.setNomeFilePreferenze(base + ".prefCalPGA");
    TServiziPassoPGA s = ServiziPassoPGA(m, lin, pga, base, {}, 2);
    s.GeneraElementi();
    const double lamda = 0.5;
    const auto fase = [&] {
        // The joints read the resisting moments the members' checks leave.
        TFallimentiPGA f;
        for (auto fa : {checks::TTipoFaseVerifica::FaseVerCampateElev, checks::TTipoFaseVerifica::FaseVerColonne,
                        checks::TTipoFaseVerifica::FaseVerCampateFond, checks::TTipoFaseVerifica::FaseVerNodiStru})
            s.VerificaFase(StatoLimitePGA_SLV, fa, {lamda, lamda}, true, false, f);
        checkdata::ImpostaNomeFileTmp(base);
        return f;
    };
    fase();
    const auto nudi = LeggiNodiSLV();
    ASSERT_FALSE(nudi.empty());
    // The first joint checked with shear along X: it gets the plates.
    int64_t scelto = -1;
    for (const auto& [i, l] : nudi)
        if (l.VX > 0 && scelto < 0)
            scelto = i;
    ASSERT_GE(scelto, 0);
    const TNodoLetto prima = nudi.at(scelto);

    // 8 mm plates 40 cm wide on both faces of both directions, S275.
    nubrel::TRecordFrp r;
    r.Imposta(0, 1, checkdata::TipoNodoCAM, 0, 2);
    r.Byte.Set<float>(21, 2750.0f);
    r.Byte.Set<uint8_t>(25, 1);
    r.Byte.Set<float>(28, 40.0f);
    r.Byte.Set<float>(32, 40.0f);
    r.Byte.Set<float>(36, 8.0f);
    r.Byte.Set<float>(40, 8.0f);
    const int id = m.AggiungiFrp(r);
    m.GestioneNodi.MutElem(prima.Piano, prima.Nodo).IdFrp = id;
    fase();
    const auto rinforzati = LeggiNodiSLV();
    ASSERT_EQ(rinforzati.size(), nudi.size());
    for (const auto& [i, l] : rinforzati) {
        SCOPED_TRACE(i);
        const auto& p = nudi.at(i);
        if (i != scelto) {
            // The other joints as they were.
            EXPECT_FLOAT_EQ(l.TrazioneX, p.TrazioneX);
            EXPECT_FLOAT_EQ(l.CompressioneX, p.CompressioneX);
            EXPECT_EQ(l.Esito, p.Esito);
            EXPECT_FALSE(l.Cam);
            continue;
        }
        // Its record says it is strengthened with plates (the report lists
        // it with the CAM joints), with the plates' own factors and the
        // panel's action.
        EXPECT_FALSE(p.Cam);
        EXPECT_TRUE(l.Cam);
        EXPECT_TRUE(l.Frp);
        EXPECT_EQ(l.Tipo, 1);
        EXPECT_GT(l.PiastraV, 0.0f);
        EXPECT_GT(l.PiastraM, 0.0f);
        EXPECT_LT(l.PiastraM, 100000.0f);
        EXPECT_FLOAT_EQ(l.Vjbd, l.VX);
        // The panel's shear is the same; the concrete takes less of it.
        EXPECT_FLOAT_EQ(l.VX, p.VX);
        EXPECT_GT(l.TrazioneX, p.TrazioneX);
        EXPECT_GE(l.CompressioneX, p.CompressioneX);
        EXPECT_GE(l.TrazioneY, p.TrazioneY);
        std::printf("joint %d/%d at SLV, lambda %.1f: tension ratio X %.2f bare, %.2f with 8 mm plates; "
                    "compression %.2f, %.2f\n",
                    l.Piano, l.Nodo, lamda, p.TrazioneX, l.TrazioneX, p.CompressioneX, l.CompressioneX);
    }
}
