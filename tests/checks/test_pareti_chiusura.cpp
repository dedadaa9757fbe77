// The service results of regular concrete walls in the check-results
// viewer: the stresses and crack widths the wall check keeps in each piece
// of the life-safety block, folded over the pieces and the three
// combinations. Hand figures in riferimenti/pareti_chiusura.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pga/UPassoPGA_Pareti.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;
namespace fs = std::filesystem;

namespace {

void SingleChiusura(uint8_t* p, std::size_t off, float v) { std::memcpy(p + off, &v, 4); }

float LeggiChiusura(const uint8_t* p, std::size_t off)
{
    float f = 0;
    std::memcpy(&f, p + off, 4);
    return f;
}

// One stress check of a combination (0 characteristic, 1 frequent, 2
// quasi-permanent) of a piece: σc, its limit, σs, its limit, the ratio,
// and whether it failed (its code).
struct TTensChiusura {
    int Comb;
    float Sc, ScLim, Ss, SsLim, Rapporto;
    bool Fallita;
};
struct TFessChiusura {
    int Comb;
    float Wk, WkLim, Rapporto;
};
struct TPezzoChiusura {
    std::vector<TTensChiusura> Tens;
    std::vector<TFessChiusura> Fess;
};

void ScriviPezzoChiusura(checkdata::TPareteReg& g, int k, const TPezzoChiusura& pz)
{
    using namespace PezzoPareteCA;
    uint8_t* x = g.data() + checkdata::TPareteReg::OffSez(k);
    bool ok = true;
    const std::size_t te[3] = {TensR, TensF, TensQP}, fe[3] = {FessR, FessF, FessQP};
    for (const auto& t : pz.Tens) {
        const auto c = static_cast<std::size_t>(t.Comb);
        x[Effettuate + ElemPareteCA::EffTens + c] = 1;
        uint8_t* b = x + te[c];
        SingleChiusura(b, 12, t.SsLim);
        SingleChiusura(b, 16, t.ScLim);
        SingleChiusura(b, 20, t.Ss);
        SingleChiusura(b, 24, t.Sc);
        SingleChiusura(b, 28, t.Rapporto);
        b[36] = t.Fallita ? 0 : 1;
        x[CodTensioniSle + c] = t.Fallita ? 1 : 0;
        ok = ok && !t.Fallita;
    }
    for (const auto& f : pz.Fess) {
        const auto c = static_cast<std::size_t>(f.Comb);
        x[Effettuate + ElemPareteCA::EffFess + c] = 1;
        uint8_t* b = x + fe[c];
        SingleChiusura(b, 12, f.WkLim);
        SingleChiusura(b, 16, f.Wk);
        SingleChiusura(b, 20, f.Rapporto);
    }
    x[Esito] = ok ? 1 : 0;
}

TSceltaVisVer SceltaChiusura(TVisVerifiche v)
{
    TSceltaVisVer c;
    c.Verifica = v;
    c.Gruppo = 3;
    return c;
}

} // namespace

// Four walls: (1) two pieces that pass, piece 1 with characteristic and
// quasi-permanent stresses and frequent and quasi-permanent cracks, piece
// 2 with characteristic stresses and its steel in compression; (2) piece 1
// fails its characteristic concrete stress, piece 2 passes (the wall fails:
// a later piece that passes does not hide it); (3) a wall whose pieces ran
// no service check and (4) an unchecked wall: both absent.
TEST(PareteChiusura, EsercizioPareteRegolareNelVisualizzatore)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "pareti_chiusura_esercizio";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);
    const std::vector<std::vector<TPezzoChiusura>> pareti = {
        {{{{0, 8.6f, 15.0f, 212.0f, 360.0f, 1.698113f, false}, {2, 6.1f, 11.25f, 150.0f, 0.0f, 1.844262f, false}},
          {{1, 0.21f, 0.4f, 1.904762f}, {2, 0.17f, 0.3f, 1.764706f}}},
         {{{0, 13.2f, 15.0f, -95.0f, 360.0f, 1.136364f, false}}, {}}},
        {{{{0, 16.4f, 15.0f, 180.0f, 360.0f, 0.914634f, true}}, {}},
         {{{0, 7.0f, 15.0f, -250.0f, 360.0f, 1.44f, false}}, {}}},
        {{{}, {}}},
        {},
    };
    checkdata::TParete::FileApri(true);
    for (std::size_t i = 0; i < pareti.size(); ++i) {
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->Spess = 25;
        if (!pareti[i].empty()) {
            p->NumPezzi = static_cast<uint8_t>(pareti[i].size());
            p->Re_Slu.data()[0] = 1;
            bool ok = true;
            for (std::size_t k = 0; k < pareti[i].size(); ++k) {
                ScriviPezzoChiusura(p->Re_Slu, static_cast<int>(k) + 1, pareti[i][k]);
                ok = ok && p->Re_Slu.EsitoVerifiche(static_cast<int>(k) + 1);
            }
            p->EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
        }
        p->FileWrite(static_cast<int64_t>(i));
    }
    checkdata::TParete::FileChiudi();

    // Expected (pareti_chiusura.py): per wall, Pre and Val of each result.
    struct TCaso {
        TVisVerifiche Ris;
        float Val[2];
        bool Pre2; // wall 2 holds the result
    };
    const TCaso casi[] = {
        {Vis_SLE_Tensioni_Coef_Sic, {1.136364f, 0.914634f}, true},
        {Vis_SLE_Tensioni_CLS, {13.2f, 16.4f}, true},
        {Vis_SLE_Tensioni_Acciaio, {212.0f, -250.0f}, true},
        {Vis_SLE_Fessurazione_Coef_Sic, {1.764706f, 0}, false},
        {Vis_SLE_Fessurazione_Wk, {0.21f, 0}, false},
        {Vis_SLE_Esito_Verifiche, {1.0f, 0.0f}, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.Ris));
        TDatiVerFamiglia out;
        CaricaRisultatiPareti(base, SceltaChiusura(c.Ris), false, out);
        ASSERT_EQ(out.size(), 5u);
        ASSERT_TRUE(out[1].Pre);
        EXPECT_NEAR(out[1].Val, c.Val[0], 1e-5f * std::max(1.0f, std::fabs(c.Val[0])));
        EXPECT_EQ(out[2].Pre, c.Pre2);
        if (c.Pre2) {
            EXPECT_NEAR(out[2].Val, c.Val[1], 1e-5f * std::max(1.0f, std::fabs(c.Val[1])));
        }
        EXPECT_FALSE(out[3].Pre);
        EXPECT_FALSE(out[4].Pre);
    }
}

// The wall's class read where the assessment step checks it: the existing
// two-storey frame with a 25 cm concrete wall on line 3-6 at both storeys,
// one life-safety step by the linear method, the class imposed by the
// preferences. A brittle wall is checked in strength (its pieces' shear
// ratio VRd / VEd is in the block) and its chord rotation is not checked
// (the rotation bytes of every piece stay 0, its plates are brittle); a
// ductile wall is checked on its chord rotation (ratio θ capacity over
// demand in the block) and its plates are ductile.
TEST(PareteChiusura, ClasseDellaPareteNelPasso)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsistente(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Codici.TipoAnalisi = 1;
        d.Stati.StatoCalcolo = 0;
    });
    for (int s = 0; s <= 2; ++s)
        for (int n = m.GestioneAste.numElementi(s); n >= 1; --n) {
            const auto a = m.GestioneAste.getAsta1(s, n);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave &&
                ((a.Filo1 == 3 && a.Filo2 == 6) || (a.Filo1 == 6 && a.Filo2 == 3)))
                m.CancellaAsta(s, n);
        }
    for (int s = 1; s <= 2; ++s)
        m.InserisciMuro(3, 6, s, 25, 0, 1, s == 2);
    // Each class in a working folder of its own: a wall keeps the class
    // the first step gave it.
    for (const uint8_t classe : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(classe));
        const bool duttile = classe == 1;
        const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("pareti_chiusura_classe" + std::to_string(classe));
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
        auto pref = pga.getPreferenze();
        pref.ClassificazioneImpostaPareti = 1;
        pref.ClasseImpostaPareti = classe;
        pga.aggiornaValoriPreferenze(pref);
        calcrun::TServiziPassoPGA s = calcrun::ServiziPassoPGA(m, lin, pga, base, {}, 2);
        s.GeneraElementi();
        calcrun::TFallimentiPGA f;
        s.VerificaFase(calcrun::StatoLimitePGA_SLV, TTipoFaseVerifica::FaseVerPareti, {1.0, 1.0}, true, false, f);
        checkdata::ImpostaNomeFileTmp(base);
        calcrun::TFallimentiPGA fd;
        const int ruotate = calcrun::VerificaRotazioniParetiPGA(m, lin, calcrun::StatoLimitePGA_SLV, 1.0, fd);
        checkdata::ImpostaNomeFileTmp(base);
        EXPECT_EQ(ruotate, duttile ? 2 : 0);
        checkdata::TParete::FileApri(false);
        auto p = std::make_unique<checkdata::TParete>();
        int viste = 0;
        for (int64_t i = 0; i < checkdata::TParete::FileSize(); ++i) {
            p->FileRead(i);
            if (p->Mater != checkdata::MatCA || p->NewVer || p->FormaGenerica || p->EsitoVerifica == checkdata::EV_None)
                continue;
            ++viste;
            EXPECT_EQ(p->TipoElementoPGA, duttile ? checkdata::TEPGA_Duttile : checkdata::TEPGA_Fragile);
            ASSERT_TRUE(p->Re_Slu.GetBoolean(0));
            for (int k = 1; k <= p->NumPezzi; ++k) {
                const uint8_t* x = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(k);
                // The strength check of every piece: shear ratio VRd / VEd.
                for (std::size_t sez : {PezzoPareteCA::Sezione0, PezzoPareteCA::Sezione1}) {
                    const float ved = LeggiChiusura(x + sez, PezzoPareteCA::VEd);
                    const float vrd = LeggiChiusura(x + sez, PezzoPareteCA::VRd);
                    ASSERT_GT(ved, 0);
                    EXPECT_NEAR(LeggiChiusura(x + sez, PezzoPareteCA::CoeffTaglio), vrd / ved, 1e-4 * vrd / ved);
                }
                if (!duttile) {
                    for (std::size_t o = PezzoPareteCA::RotazioneEseguita; o < PezzoPareteCA::Rotazione1 + 48; ++o)
                        ASSERT_EQ(x[o], 0) << o;
                    continue;
                }
                EXPECT_EQ(x[PezzoPareteCA::RotazioneEseguita], 1);
                for (std::size_t e : {PezzoPareteCA::Rotazione0, PezzoPareteCA::Rotazione1}) {
                    const float dom = LeggiChiusura(x + e, 12), cap = LeggiChiusura(x + e, 16);
                    ASSERT_GT(dom, 0);
                    EXPECT_NEAR(LeggiChiusura(x + e, 20), cap / dom, 1e-4 * cap / dom);
                }
            }
        }
        checkdata::TParete::FileChiudi();
        EXPECT_EQ(viste, 2);
        // The plates of the walls take the wall's class.
        const auto piastre = DatiPiastrePGAPareti(m, *lin.GetPSefInput());
        int dutt = 0;
        for (const auto& d : piastre)
            dutt += d.Duttile ? 1 : 0;
        EXPECT_EQ(dutt > 0, duttile);
    }
}
