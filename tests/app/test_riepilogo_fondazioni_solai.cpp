// The verification summary of the families beyond beams and columns, from
// records written here: footings on the ground and pile caps with their
// piles (bending, shear, the ground's bearing capacity, service stresses),
// concrete walls (bending, shear, service stresses and cracking), rafts,
// floor strips and balconies (bending and shear at SLV, the service
// checks per combination). A floor strip that has no result block is
// counted by its stored outcome, never failed for lack of figures. The
// bearing-capacity cell is kept by the summary file; a file of the
// previous version is read with that cell empty. Expected values:
// riferimenti/riepilogo_fondazioni_solai.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>
#include <vector>

#include "../checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "app/results/URiepilogoVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/results/URelazione_Calcolo.h"

namespace fs = std::filesystem;
using namespace report;

namespace {

std::string CartellaRfs(const char* nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return (d / "Archivio").string();
}

std::vector<uint8_t> LeggiRfs(const std::string& f)
{
    std::ifstream s(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(s), std::istreambuf_iterator<char>()};
}
void ScriviRfs(const std::string& f, const std::vector<uint8_t>& b)
{
    std::ofstream s(f, std::ios::binary | std::ios::trunc);
    s.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}
template <class T>
void MettiRfs(uint8_t* p, std::size_t off, T v)
{
    std::memcpy(p + off, &v, sizeof v);
}

// One member's entry of a floor check: per section the bending factor and
// the resisting and acting shear; per combination and section the crack and
// stress factors; per combination the deflection factor. 10000 is what the
// floor check leaves where it had nothing to judge.
checkdata::TDatiVerSolaio VoceRfs(const float (&cs)[3], const float (&v1)[3], const float (&vsd)[3],
                                  const float (&fess)[3][3], const float (&tens)[3][3], const double (&freccia)[3])
{
    using O = checkdata::TOffVoceVerSolaio;
    checkdata::TDatiVerSolaio d{};
    for (std::size_t s = 0; s < 3; ++s) {
        const std::size_t o = O::Slu + O::DimSlu * s;
        d.Set<float>(o + O::SluCs, cs[s]);
        d.Set<float>(o + O::SluV1, v1[s]);
        d.Set<float>(o + O::SluVsd, vsd[s]);
        for (std::size_t c = 0; c < 3; ++c) {
            const std::size_t b = O::Sle + O::DimSle * (3 * c + s);
            d.Set<float>(b + O::SleCsFess, fess[c][s]);
            d.Set<float>(b + O::SleCsTens, tens[c][s]);
        }
    }
    for (std::size_t c = 0; c < 3; ++c)
        d.Set<double>(O::SleDefo + O::DimSleDefo * c + 16, freccia[c]);
    return d;
}

} // namespace

TEST(RiepilogoFondazioniSolai, CelleDaiRecord)
{
    const std::string base = CartellaRfs("riepilogo_fondazioni_solai");
    nubrel::TInputMovra m;
    checkdata::ImpostaNomeFileTmp(base);
    // The rafts' service checks asked: stresses under the characteristic
    // and quasi-permanent combinations, cracking under the frequent and
    // quasi-permanent ones.
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto salvate = pref;
    auto& sle = pref.Sle.PlateeCA;
    sle.Rara.TensioniEse = true, sle.Rara.Fessurazione = false;
    sle.Freq.TensioniEse = false, sle.Freq.Fessurazione = true;
    sle.Perm.TensioniEse = true, sle.Perm.Fessurazione = true;

    // Plinths: a footing on the ground (type 11) failed on its short-term
    // bearing, a cap on four piles with its most stressed bored pile.
    {
        namespace P = checks::ris_plinto;
        namespace Q = checks::ris_plinto::palo;
        std::vector<uint8_t> b(2 * checkdata::plinto::Dimensione, 0);
        uint8_t* d = b.data();
        d[checkdata::plinto::Esito] = checkdata::EV_KO;
        uint8_t* b1 = d + checkdata::plinto::Blocchi[0];
        b1[0] = 1;
        uint8_t* R = b1 + P::Inizio;
        MettiRfs<int32_t>(R, P::Tipo, 11);
        MettiRfs(R, P::Coeff_sicSezX, 1.8f), MettiRfs(R, P::Coeff_sicSezY, 1.3f);
        MettiRfs(R, P::CoeffSic_TaglioX, 2.0f), MettiRfs(R, P::CoeffSic_TaglioY, 2.5f);
        R[P::QlimBt + 16] = 1, MettiRfs(R, P::QlimBt + 12, 0.9f);
        R[P::QlimLt + 16] = 1, MettiRfs(R, P::QlimLt + 12, 1.4f);
        // A damage-limit term not run keeps its factor out.
        MettiRfs(R, P::QlimSldBt + 12, 0.1f);
        MettiRfs(R, P::CoeffSicStatoTens_sleRX, 3.0f);
        MettiRfs(R, P::CoeffSicFess_sleRY + 8, 1.6f);

        uint8_t* e = d + checkdata::plinto::Dimensione;
        MettiRfs<int32_t>(e, checkdata::plinto::TipoPlinto, 4);
        e[checkdata::plinto::Esito] = checkdata::EV_OK;
        uint8_t* c1 = e + checkdata::plinto::Blocchi[0];
        c1[0] = 1;
        uint8_t* C = c1 + P::Inizio;
        MettiRfs<int32_t>(C, P::Tipo, 4);
        MettiRfs(C, P::Coeff_sicSez, 1.1f);
        MettiRfs(C, P::CoeffSic_TaglioX, 1.7f);
        MettiRfs(C, P::MomMax_sleR + 4, 5000.0f), MettiRfs(C, P::CoeffSicStatoTens_sleRX + 4, 2.2f);
        C[Q::TipologiaPali] = 1;
        MettiRfs(C, Q::SezioniZ + 4, 100.0f), MettiRfs(C, Q::SezioniZ + 8, 200.0f);
        // Two stretches: the lower one has its length, as the check writes it.
        MettiRfs<int32_t>(C, Q::LunghPaloINF, 100);
        MettiRfs(C, Q::CoeffSic_Slu, 1.25f), MettiRfs(C, Q::CoeffSic_SluINF, 1.05f);
        MettiRfs(C, Q::CsTaglio, 2.2f), MettiRfs(C, Q::CsTaglio + 4, 1.9f), MettiRfs(C, Q::CsTaglio + 8, 3.0f);
        ScriviRfs(base + ".Plinti", b);
    }
    // A regular concrete wall of one piece: its base and top sections, the
    // characteristic stresses and the quasi-permanent cracking checked.
    {
        namespace Pz = checks::PezzoPareteCA;
        namespace El = checks::ElemPareteCA;
        checkdata::TParete::FileApri(true);
        auto p = std::make_unique<checkdata::TParete>();
        p->Mater = checkdata::MatCA;
        p->EsitoVerifica = checkdata::EV_OK;
        p->NumPezzi = 1;
        uint8_t* x = p->Re_Slu.data();
        x[0] = 1;
        uint8_t* pz = x + checkdata::TPareteReg::OffSez(1);
        for (const auto& [s, z, fl, tg] : {std::tuple{Pz::Sezione0, 0.0f, 1.6f, 2.4f}, std::tuple{Pz::Sezione1, 300.0f, 1.35f, 3.1f}}) {
            // A pier section keeps its height where a lintel keeps its marker.
            MettiRfs(pz + s, Pz::Z, z + 1.0f);
            MettiRfs(pz + s, Pz::CoeffFless, fl);
            MettiRfs(pz + s, Pz::CoeffTaglio, tg);
        }
        pz[Pz::Effettuate + El::EffTens + 0] = 1;
        MettiRfs(pz, Pz::TensR + 28, 1.9f);
        pz[Pz::Effettuate + El::EffFess + 2] = 1;
        MettiRfs(pz, Pz::FessQP + 20, 1.15f);
        // The frequent stresses not checked: their block's figure is none.
        MettiRfs(pz, Pz::TensF + 28, 0.2f);
        p->FileWrite(0);
        checkdata::TParete::FileChiudi();
    }
    // A raft: bending 1.7 and 1.25 in its two directions, shear 2.6.
    {
        using P = checkdata::TPLatea;
        checkdata::TDatiOutput_Pia o;
        o.DatiVerifiche.FlexSlu.Set<float>(16, 1.7f);
        o.DatiVerifiche.FlexSlu.Set<float>(48, 1.25f);
        o.DatiVerifiche.Taglio.Set<float>(44, 2.6f);
        for (std::size_t k = 0; k < 6; ++k) {
            o.DatiVerifiche.SLE.Set<float>(192 + 28 * k + 12, 4.0f + static_cast<float>(k));
            o.DatiVerifiche.SLE.Set<float>(192 + 28 * k + 24, 5.0f);
            o.DatiVerifiche.SLE.Set<float>(32 * k + 24, 3.5f);
        }
        const int64_t pos = checkdata::AccodaRisultatiPlatea(checkdata::MatCA, o);
        auto r = std::make_unique<P>();
        r->Set<uint8_t>(P::EsitoVerifica, checkdata::EV_OK);
        r->Set<uint8_t>(P::Mater, checkdata::MatCA);
        r->SetRisultati(P::Slu, true, pos);
        std::vector<uint8_t> b(r->data(), r->data() + P::Dimensione);
        ScriviRfs(base + ".Platee", b);
    }
    // Floor strips of floor type 1: one passed without a result block (a
    // floor whose figures the floor module keeps), one with its block, one
    // failed without a block.
    {
        std::vector<checkdata::TSolaiTraveContinua> s(3);
        for (auto& x : s)
            x.NumMaterSolaio = 1, x.NAste = 1;
        s[0].EsitoVerifica = checkdata::EV_OK;
        s[2].EsitoVerifica = checkdata::EV_KO;
        s[1].EsitoVerifica = checkdata::EV_OK;
        const float n = 10000.0f;
        const auto voce = VoceRfs({1.5f, 1.8f, 1.3f}, {200, 150, 80}, {100, 100, 0},
                                  {{1.2f, n, n}, {n, n, n}, {n, n, n}}, {{n, n, n}, {n, 2.5f, n}, {n, n, n}},
                                  {1.1, 10000.0, 0.0});
        checkdata::TBloccoRisultatiSolaio blocco{};
        std::memcpy(blocco.data(), voce.data(), checkdata::TDatiVerSolaio::Dimensione);
        s[1].Set_Risultati_Stc(blocco);
        checkdata::ScriviFileRecord(base + ".SolaiTC", s);
    }
    // A balcony of floor type 2, of the kind 9 (a concrete balcony).
    {
        std::vector<checkdata::TBalcone> b(1);
        b[0].NumMaterSolaio = 2;
        b[0].TipoSolaio = 9;
        b[0].EsitoVerifica = checkdata::EV_OK;
        const float n = 10000.0f;
        b[0].Set_Risultati_Stc(VoceRfs({1.45f, 2.0f, 1.6f}, {300, 90, 250}, {100, 0, 125},
                                       {{n, n, n}, {n, n, n}, {1.05f, n, n}}, {{n, n, n}, {n, n, n}, {n, n, n}},
                                       {n, n, n}));
        checkdata::ScriviFileRecord(base + ".Balconi", b);
    }

    TStatiLimite r;
    app::CompilaRiepilogoVerifiche(m, base, r);

    struct TCella {
        TFamigliaRiepilogo f;
        TStatoLimiteRiepilogo s;
        TVerificaRiepilogo v;
        float minimo;
    } celle[] = {
        {FR_PlintiD, SR_SLV, VR_FlessComp, 1.3f},  {FR_PlintiD, SR_SLV, VR_Taglio, 2.0f},
        {FR_PlintiD, SR_SLV, VR_CarLim, 0.9f},     {FR_PlintiD, SR_SLERara, VR_TensEser, 3.0f},
        {FR_PlintiD, SR_SLEQuasiPerm, VR_Fess, 1.6f},
        {FR_PlintiD, SR_SLD, VR_CarLim, TStatiLimite::NessunCoefficiente},
        {FR_PlintiD, SR_SLD, VR_FlessComp, TStatiLimite::NessunCoefficiente},
        {FR_PlintiP, SR_SLV, VR_FlessComp, 1.1f},  {FR_PlintiP, SR_SLV, VR_Taglio, 1.7f},
        {FR_PlintiP, SR_SLEFreq, VR_TensEser, 2.2f}, {FR_PlintiP, SR_SLERara, VR_TensEser, TStatiLimite::NessunCoefficiente},
        {FR_Pali, SR_SLV, VR_PrexFlex, 1.05f},     {FR_Pali, SR_SLV, VR_Taglio, 1.9f},
        {FR_Pali, SR_SLD, VR_PrexFlex, TStatiLimite::NessunCoefficiente},
        {FR_PareteCA, SR_SLV, VR_FlessComp, 1.35f}, {FR_PareteCA, SR_SLV, VR_Taglio, 2.4f},
        {FR_PareteCA, SR_SLERara, VR_TensEser, 1.9f}, {FR_PareteCA, SR_SLEQuasiPerm, VR_Fess, 1.15f},
        {FR_PareteCA, SR_SLEFreq, VR_TensEser, TStatiLimite::NessunCoefficiente},
        {FR_Platea, SR_SLV, VR_FlessComp, 1.25f},  {FR_Platea, SR_SLV, VR_Taglio, 2.6f},
        {FR_Platea, SR_SLC, VR_FlessComp, TStatiLimite::NessunCoefficiente},
    };
    for (const auto& c : celle) {
        SCOPED_TRACE(std::to_string(c.f) + " " + std::to_string(c.s) + " " + std::to_string(c.v));
        EXPECT_FLOAT_EQ(r.CoeffMinVerifica(c.f, c.s, c.v), c.minimo);
    }
    EXPECT_FLOAT_EQ(r.CoeffMinFamiglia(FR_PlintiD, SR_SLV), 0.9f);
    EXPECT_FLOAT_EQ(r.Verifiche[FR_PlintiD][SR_SLV][VR_CarLim].CoeffSMax, 1.4f);
    // The raft's service checks as asked: per combination the least of its
    // concrete stress factors (4 + k in x, 7 + k in y) and steel factors 5,
    // and its crack factors 3.5.
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Platea, SR_SLERara, VR_TensEser), 4.0f);
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Platea, SR_SLEFreq, VR_TensEser), TStatiLimite::NessunCoefficiente);
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Platea, SR_SLEQuasiPerm, VR_TensEser), 5.0f);
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Platea, SR_SLERara, VR_Fess), TStatiLimite::NessunCoefficiente);
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Platea, SR_SLEFreq, VR_Fess), 3.5f);
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Platea, SR_SLEQuasiPerm, VR_Fess), 3.5f);
    pref = salvate;

    // Floors: the strip without a block counted passed, the failed one
    // failed; the strip with its block gives its factors.
    EXPECT_EQ(r.EsitiSolai[0].Superati, 2);
    EXPECT_EQ(r.EsitiSolai[0].NonSuperati, 1);
    EXPECT_EQ(r.EsitiStatiSolai[0][SR_SLV].Superati, 2);
    EXPECT_EQ(r.EsitiStatiSolai[0][SR_SLV].NonSuperati, 1);
    EXPECT_EQ(r.EsitiStatiSolai[0][SR_SLV].NonEseguiti, 0);
    EXPECT_FLOAT_EQ(r.Solai[0][SR_SLV].CoeffSMin, 1.3f);
    EXPECT_FLOAT_EQ(r.Solai[0][SR_SLV].CoeffSMax, 10000.0f);
    EXPECT_FLOAT_EQ(r.Solai[0][SR_SLERara].CoeffSMin, 1.1f);
    EXPECT_FLOAT_EQ(r.Solai[0][SR_SLERara].CoeffSMax, 1.2f);
    EXPECT_FLOAT_EQ(r.Solai[0][SR_SLEFreq].CoeffSMin, 2.5f);
    EXPECT_FALSE(r.Solai[0][SR_SLEQuasiPerm].Eseguita);
    // The balcony in the slot of its floor type.
    EXPECT_EQ(r.EsitiSolai[9].Superati, 1);
    EXPECT_FLOAT_EQ(r.Solai[9][SR_SLV].CoeffSMin, 1.45f);
    EXPECT_FLOAT_EQ(r.Solai[9][SR_SLEQuasiPerm].CoeffSMin, 1.05f);
    EXPECT_FALSE(r.Solai[9][SR_SLERara].Eseguita);
    // The least over the states: the footing's bearing.
    EXPECT_FLOAT_EQ(r.GetCoeffMinSic_Slv(), 0.9f);
    EXPECT_FLOAT_EQ(r.GetCoeffMinSic_Sle(), 1.05f);

    // The file keeps the bearing cell; the previous version's layout (the
    // fifteen kinds per state) is read with that cell empty and the rest
    // as written.
    const std::string f = base + ".Ovrum";
    r.ScriviFile(f);
    TStatiLimite letto;
    std::string motivo;
    ASSERT_TRUE(letto.LeggiFile(f, &motivo)) << motivo;
    EXPECT_EQ(letto, r);
    auto b = LeggiRfs(f);
    int32_t versione = 0;
    std::memcpy(&versione, b.data(), 4);
    EXPECT_EQ(versione, 14);
    // Version 14 ends with the cast floors' cells of the floor slots (132
    // bytes each), before them version 13's floor slots' records of the
    // floor module (a byte, 144 and 240 bytes each), before them version 12's families'
    // marks (a byte each and the floors'), before them version 11's four
    // members' range records (two steel of 144 bytes, two timber of 240),
    // the composite columns' cells and the piles' factor: version 10 is the
    // same without them all.
    b.resize(b.size() - (2 * 144 + 2 * 240 + std::size_t{NumStatiRiepilogo} * NumVerificheRiepilogo * 9 + 4 +
                         std::size_t{NumFamiglieRiepilogo} + 1 + std::size_t{NumSlotSolai} * (1 + 144 + 240 + 132)));
    // After the cells per kind come the counts: 12 bytes each.
    const std::size_t conteggi = (std::size_t{NumFamiglieRiepilogo} * NumStatiRiepilogo + NumFamiglieRiepilogo +
                                  std::size_t{NumSlotSolai} * NumStatiRiepilogo + NumSlotSolai) *
                                 12;
    const std::size_t gruppi = std::size_t{NumFamiglieRiepilogo} * NumStatiRiepilogo;
    const std::size_t inizio = b.size() - conteggi - gruppi * NumVerificheRiepilogo * 9;
    std::vector<uint8_t> v9(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(inizio));
    for (std::size_t g = 0; g < gruppi; ++g) {
        const auto da = b.begin() + static_cast<std::ptrdiff_t>(inizio + g * NumVerificheRiepilogo * 9);
        v9.insert(v9.end(), da, da + (NumVerificheRiepilogo - 1) * 9);
    }
    v9.insert(v9.end(), b.end() - static_cast<std::ptrdiff_t>(conteggi), b.end());
    const int32_t nove = 9;
    std::memcpy(v9.data(), &nove, 4);
    ScriviRfs(f, v9);
    TStatiLimite vecchio;
    ASSERT_TRUE(vecchio.LeggiFile(f, &motivo)) << motivo;
    EXPECT_FALSE(vecchio.Verifiche[FR_PlintiD][SR_SLV][VR_CarLim].Eseguita);
    EXPECT_FLOAT_EQ(vecchio.CoeffMinVerifica(FR_PlintiD, SR_SLV, VR_Taglio), 2.0f);
    EXPECT_FLOAT_EQ(vecchio.CoeffMinVerifica(FR_PareteCA, SR_SLEQuasiPerm, VR_Fess), 1.15f);
    EXPECT_EQ(vecchio.Famiglie, r.Famiglie);
    EXPECT_EQ(vecchio.EsitiSolai, r.EsitiSolai);
    // A version 9 file one cell short is damaged: refused, record untouched.
    v9.resize(v9.size() - 9);
    ScriviRfs(f, v9);
    TStatiLimite intatto = vecchio;
    EXPECT_FALSE(intatto.LeggiFile(f, &motivo));
    EXPECT_EQ(intatto, vecchio);
    checkdata::ImpostaNomeFileTmp({});
}

// A floor of the floor module (predalle, type 6) keeps the module's stored
// floor at its offset, not a block of span entries: the summary counts it
// by its stored outcome and never reads those bytes as factors.
TEST(RiepilogoFondazioniSolai, SolaioDelModuloContatoDalSuoEsito)
{
    const std::string base = CartellaRfs("riepilogo_solaio_modulo");
    nubrel::TInputMovra m;
    checkdata::ImpostaNomeFileTmp(base);
    std::vector<checkdata::TSolaiTraveContinua> s(1);
    s[0].NumMaterSolaio = 1, s[0].NAste = 1, s[0].TipoSolaio = 6;
    s[0].EsitoVerifica = checkdata::EV_OK;
    // Bytes that, read as a span entry, would give factors of 0.2.
    const float n = 10000.0f;
    const auto voce = VoceRfs({0.2f, 0.2f, 0.2f}, {20, 20, 20}, {100, 100, 100},
                              {{n, n, n}, {n, n, n}, {n, n, n}}, {{n, n, n}, {n, n, n}, {n, n, n}}, {n, n, n});
    checkdata::TBloccoRisultatiSolaio blocco{};
    std::memcpy(blocco.data(), voce.data(), checkdata::TDatiVerSolaio::Dimensione);
    s[0].Set_Risultati_Stc(blocco);
    ASSERT_GE(s[0].IndStream, 0);
    checkdata::ScriviFileRecord(base + ".SolaiTC", s);
    report::TStatiLimite r;
    app::CompilaRiepilogoVerifiche(m, base, r);
    EXPECT_EQ(r.EsitiSolai[6].Superati, 1);
    EXPECT_EQ(r.EsitiStatiSolai[6][report::SR_SLV].Superati, 1);
    EXPECT_FALSE(r.Solai[6][report::SR_SLV].Eseguita);
}

// Dry floors the floor module checked keep, with their stored floor, the
// steel or timber range of their governing member: the summary merges them
// into the floor slot's own records and takes their least factor (capacity
// over demand, the inverse of the largest ratio) into the slot's SLV cell;
// each floor is counted by it and by its stored outcome. The slots go by
// the kind of floor. A cast floor of the module is counted by its outcome. A stored floor that cannot be read marks
// the floors' records as not valid and leaves their cells empty.
TEST(RiepilogoFondazioniSolai, SolaiASeccoDelModuloConIRangeMemorizzati)
{
    const std::string base = CartellaRfs("riepilogo_solai_secco");
    nubrel::TInputMovra m;
    checkdata::ImpostaNomeFileTmp(base);
    pendrel::Tpdl_class modello(false);
    // Steel: resistance, stability, deformability ratios (largest, least,
    // count); timber: bending, shear, stability, deflection.
    auto acciaio = [](float res, float stab, float defo) {
        checkdata::TSolaioMemorizzato d;
        const float r[3] = {res, stab, defo};
        for (std::size_t k = 0; k < 3; ++k)
            if (r[k] > 0) {
                d.SommarioAcciaio.Set<float>(12 * k, r[k]);
                d.SommarioAcciaio.Set<float>(12 * k + 4, r[k]);
                d.SommarioAcciaio.Set<int32_t>(12 * k + 8, 1);
            }
        return d;
    };
    std::vector<checkdata::TSolaiTraveContinua> s(4);
    // Floor type 3: two steel dry floors (kind 8, its slot), 0.5/0.4/0.3 and
    // 0.6/1.25/0 (stability fails: 1/1.25 = 0.8), the second stored failed.
    s[0].NumMaterSolaio = 3, s[0].TipoSolaio = 8, s[0].EsitoVerifica = checkdata::EV_OK;
    s[0].Set_Risultati_Pendrel(modello, acciaio(0.5f, 0.4f, 0.3f));
    s[1].NumMaterSolaio = 3, s[1].TipoSolaio = 8, s[1].EsitoVerifica = checkdata::EV_KO;
    s[1].Set_Risultati_Pendrel(modello, acciaio(0.6f, 1.25f, 0));
    // Floor type 6: a cast floor of the module (kind 6), stored, passed.
    s[2].NumMaterSolaio = 6, s[2].TipoSolaio = 6, s[2].EsitoVerifica = checkdata::EV_OK;
    s[2].Set_Risultati_Pendrel(modello, checkdata::TSolaioMemorizzato{});
    // Floor type 7, of kind 6 too (its slot): a floor never checked.
    s[3].NumMaterSolaio = 7, s[3].TipoSolaio = 6;
    ASSERT_GE(s[1].IndStream, 0);
    checkdata::ScriviFileRecord(base + ".SolaiTC", s);
    // Floor type 10: a timber balcony (kind 10), bending 0.25, deflection 0.5.
    std::vector<checkdata::TBalcone> b(1);
    b[0].NumMaterSolaio = 10, b[0].TipoSolaio = 10, b[0].EsitoVerifica = checkdata::EV_OK;
    {
        checkdata::TSolaioMemorizzato d;
        for (std::size_t k : {std::size_t{0}, std::size_t{3}}) {
            const float x = k == 0 ? 0.25f : 0.5f;
            d.SommarioLegno.Set<float>(12 * k, x);
            d.SommarioLegno.Set<float>(12 * k + 4, x);
            d.SommarioLegno.Set<int32_t>(12 * k + 8, 1);
        }
        b[0].Set_Risultati_Pendrel(modello, d);
    }
    checkdata::ScriviFileRecord(base + ".Balconi", b);

    report::TStatiLimite r;
    app::CompilaRiepilogoVerifiche(m, base, r);
    EXPECT_EQ(r.StatoRecordSolai, TStatiLimite::RF_Letti);
    const auto& a = r.SolaiModulo[8];
    EXPECT_TRUE(a.ModuloSolai);
    // Merged as the members' ranges are: the larger largest, the smaller
    // least, the source's count.
    const float attesi[3][3] = {{0.6f, 0.5f, 1}, {1.25f, 0.4f, 1}, {0.3f, 0.3f, 1}};
    for (int k = 0; k < 3; ++k) {
        const auto c = a.VerAcciaio.VerAcciaio.Cella(k);
        EXPECT_FLOAT_EQ(c.Max, attesi[k][0]) << k;
        EXPECT_FLOAT_EQ(c.Min, attesi[k][1]) << k;
        EXPECT_EQ(c.Num, static_cast<int32_t>(attesi[k][2])) << k;
    }
    EXPECT_FLOAT_EQ(a.GetCoeffMinSic(), 0.8f);
    EXPECT_TRUE(r.Solai[8][SR_SLV].Eseguita);
    EXPECT_FLOAT_EQ(r.Solai[8][SR_SLV].CoeffSMin, 0.8f);
    EXPECT_FLOAT_EQ(r.Solai[8][SR_SLV].CoeffSMax, 2.0f);
    EXPECT_EQ(r.EsitiSolai[8], (TConteggioEsiti{1, 1, 0}));
    EXPECT_EQ(r.EsitiStatiSolai[8][SR_SLV], (TConteggioEsiti{1, 1, 0}));
    // The cast floor and the floor never checked: counted, no range.
    EXPECT_FALSE(r.SolaiModulo[6].ModuloSolai);
    EXPECT_EQ(r.SolaiModulo[6].GetCoeffMinSic(), TStatiLimite::NessunCoefficiente);
    EXPECT_FALSE(r.Solai[6][SR_SLV].Eseguita);
    EXPECT_EQ(r.EsitiSolai[6], (TConteggioEsiti{1, 0, 1}));
    // Timber: the largest ratio 0.5 gives 2.0.
    EXPECT_TRUE(r.SolaiModulo[10].ModuloSolai);
    EXPECT_FLOAT_EQ(r.SolaiModulo[10].Legno.GetCoeffMinSic(), 2.0f);
    EXPECT_FLOAT_EQ(r.Solai[10][SR_SLV].CoeffSMin, 2.0f);
    EXPECT_EQ(r.EsitiStatiSolai[10][SR_SLV], (TConteggioEsiti{1, 0, 0}));
    EXPECT_FLOAT_EQ(r.GetCoeffMinSic_Slv(), 0.8f);
    // Written and read back whole.
    r.ScriviFile(base + ".Ovrum");
    report::TStatiLimite letto;
    ASSERT_TRUE(letto.LeggiFile(base + ".Ovrum"));
    EXPECT_EQ(letto.SolaiModulo, r.SolaiModulo);

    // A stored floor past the end of its file: the floors' records marked
    // not valid, none of their cells filled.
    s[1].IndStream = static_cast<int64_t>(fs::file_size(base + ".StcRis")) + 100;
    checkdata::ScriviFileRecord(base + ".SolaiTC", s);
    report::TStatiLimite guasto;
    app::CompilaRiepilogoVerifiche(m, base, guasto);
    EXPECT_EQ(guasto.StatoRecordSolai, TStatiLimite::RF_NonValidi);
    EXPECT_FALSE(guasto.SolaiModulo[8].ModuloSolai);
    EXPECT_FALSE(guasto.Solai[8][SR_SLV].Eseguita);
}

// Cast floors of the module: the eleven outcome cells the module stored
// with each floor (its output's) are merged over the slot's floors, a cell
// marked where any floor's check applies, the smaller least and the larger
// largest factor; the slot's SLV cell takes each floor's least ultimate
// factor, the frequent combination's its crack width's. A
// failed floor, or one not checked, never counts as passed; a cell whose
// check does not apply is left out whatever it holds. The summary file
// keeps the cells (version 14) and reads a version-13 file with them empty.
TEST(RiepilogoFondazioniSolai, SolaiGettatiDelModuloConLeCelleMemorizzate)
{
    const std::string base = CartellaRfs("riepilogo_solai_gettati");
    nubrel::TInputMovra m;
    checkdata::ImpostaNomeFileTmp(base);
    pendrel::Tpdl_class modello(false);
    struct Voce {
        std::size_t cella;
        float min, max;
        uint8_t applicabile;
    };
    auto gettato = [](std::initializer_list<Voce> voci) {
        checkdata::TSolaioMemorizzato d;
        for (const auto& v : voci) {
            d.Output.BloccoK.Set<float>(12 * v.cella, v.min);
            d.Output.BloccoK.Set<float>(12 * v.cella + 4, v.max);
            d.Output.BloccoK.Set<uint8_t>(12 * v.cella + 8, v.applicabile);
        }
        return d;
    };
    std::vector<checkdata::TSolaiTraveContinua> s(3);
    // Kind 6: phase 1 sheet stress 1.8/2.5, bending 1.3/1.9, frequent
    // cracking 2.0/3.0, passed.
    s[0].NumMaterSolaio = 6, s[0].TipoSolaio = 6, s[0].EsitoVerifica = checkdata::EV_OK;
    s[0].Set_Risultati_Pendrel(modello, gettato({{0, 1.8f, 2.5f, 1}, {2, 1.3f, 1.9f, 1}, {6, 2.0f, 3.0f, 1}}));
    // Bending 0.9/1.4, shear 1.6/4.0, a phase 1 cell that does not apply
    // (0.1, left out), stored failed.
    s[1].NumMaterSolaio = 6, s[1].TipoSolaio = 6, s[1].EsitoVerifica = checkdata::EV_KO;
    s[1].Set_Risultati_Pendrel(modello, gettato({{0, 0.1f, 0.2f, 0}, {2, 0.9f, 1.4f, 1}, {3, 1.6f, 4.0f, 1}}));
    // A floor of the same kind never checked, its cells passing: not counted as passed.
    s[2].NumMaterSolaio = 7, s[2].TipoSolaio = 6;
    s[2].Set_Risultati_Pendrel(modello, gettato({{2, 5.0f, 5.0f, 1}}));
    ASSERT_FALSE(s[0].SolaioASecco());
    checkdata::ScriviFileRecord(base + ".SolaiTC", s);

    report::TStatiLimite r;
    app::CompilaRiepilogoVerifiche(m, base, r);
    EXPECT_EQ(r.StatoRecordSolai, TStatiLimite::RF_Letti);
    const auto& d = r.SolaiModulo[6].DatiSolaio;
    // cell, applies, least, largest
    const std::array<std::tuple<std::size_t, uint8_t, float, float>, 11> attese{{{0, 1, 1.8f, 2.5f},
                                                                               {1, 0, 0, 0},
                                                                               {2, 1, 0.9f, 1.9f},
                                                                               {3, 1, 1.6f, 4.0f},
                                                                               {4, 0, 0, 0},
                                                                               {5, 0, 0, 0},
                                                                               {6, 1, 2.0f, 3.0f},
                                                                               {7, 0, 0, 0},
                                                                               {8, 0, 0, 0},
                                                                               {9, 0, 0, 0},
                                                                               {10, 0, 0, 0}}};
    for (const auto& [k, a, mn, mx] : attese) {
        EXPECT_EQ(d.Get<uint8_t>(12 * k + 8), a) << k;
        EXPECT_FLOAT_EQ(d.Get<float>(12 * k), mn) << k;
        EXPECT_FLOAT_EQ(d.Get<float>(12 * k + 4), mx) << k;
    }
    EXPECT_FALSE(r.SolaiModulo[6].ModuloSolai);
    EXPECT_FLOAT_EQ(r.SolaiModulo[6].GetCoeffMinSic(), 0.9f);
    // Each floor's least: 1.3 and 0.9.
    EXPECT_TRUE(r.Solai[6][SR_SLV].Eseguita);
    EXPECT_FLOAT_EQ(r.Solai[6][SR_SLV].CoeffSMin, 0.9f);
    EXPECT_FLOAT_EQ(r.Solai[6][SR_SLV].CoeffSMax, 1.3f);
    EXPECT_FLOAT_EQ(r.Solai[6][SR_SLEFreq].CoeffSMin, 2.0f);
    EXPECT_FALSE(r.Solai[6][SR_SLEQuasiPerm].Eseguita);
    EXPECT_EQ(r.EsitiSolai[6], (TConteggioEsiti{1, 1, 1}));
    EXPECT_EQ(r.EsitiStatiSolai[6][SR_SLV], (TConteggioEsiti{1, 1, 1}));
    EXPECT_FLOAT_EQ(r.GetCoeffMinSic_Slv(), 0.9f);

    // Written and read back whole.
    r.ScriviFile(base + ".Ovrum");
    report::TStatiLimite letto;
    ASSERT_TRUE(letto.LeggiFile(base + ".Ovrum"));
    EXPECT_EQ(letto.SolaiModulo, r.SolaiModulo);
    // A version-13 file (without the cells at its end): read, cells empty.
    std::vector<uint8_t> b(fs::file_size(base + ".Ovrum"));
    {
        std::ifstream f(base + ".Ovrum", std::ios::binary);
        f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    int32_t ver = 0;
    std::memcpy(&ver, b.data(), 4);
    ASSERT_EQ(ver, 14);
    ver = 13;
    std::memcpy(b.data(), &ver, 4);
    b.resize(b.size() - report::NumSlotSolai * quarnet::TDati_Solaio_Ovrum::Dimensione);
    {
        std::ofstream f(base + ".v13.Ovrum", std::ios::binary);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    report::TStatiLimite vecchio;
    ASSERT_TRUE(vecchio.LeggiFile(base + ".v13.Ovrum"));
    EXPECT_EQ(vecchio.SolaiModulo[6].DatiSolaio, quarnet::TDati_Solaio_Ovrum{});
    EXPECT_FLOAT_EQ(vecchio.Solai[6][SR_SLV].CoeffSMin, 0.9f);
}

// Two cast floors of kind 7: each cell of the module goes to the column of
// its check (the casting phase's sheet stress and the final bending, shear
// and punching at SLV; the casting deflection at the characteristic
// combination; cracking and deflection at their own), the service
// deflection taken from the stored output's results of each combination
// the module ran (flags 1..3). A crack width of 0.85 no longer reads as an
// SLV failure: SLV 1.05, SLE 0.85 (riepilogo_fondazioni_solai.py).
TEST(RiepilogoFondazioniSolai, CelleDeiSolaiGettatiPerStatoLimite)
{
    const std::string base = CartellaRfs("riepilogo_solai_gettati_stati");
    nubrel::TInputMovra m;
    checkdata::ImpostaNomeFileTmp(base);
    pendrel::Tpdl_class modello(false);
    using D = quarnet::Tpdl_RisVer_Deform_TravCont;
    auto gettato = [](std::initializer_list<std::tuple<std::size_t, float, float>> voci, std::array<uint8_t, 4> presenti,
                      std::vector<float> car, std::vector<float> freq, std::vector<float> qp) {
        checkdata::TSolaioMemorizzato d;
        for (const auto& [k, mn, mx] : voci) {
            d.Output.BloccoK.Set<float>(12 * k, mn);
            d.Output.BloccoK.Set<float>(12 * k + 4, mx);
            d.Output.BloccoK.Set<uint8_t>(12 * k + 8, 1);
        }
        d.Output.Presenti = presenti;
        for (float c : car)
            d.Output.DefCarat.push_back(D{1, 400, 1.6f, 1.6f / c, c});
        for (float c : freq)
            d.Output.DefFreq.push_back(D{1, 400, 1.6f, 1.6f / c, c});
        for (float c : qp)
            d.Output.DefQPerm.push_back(D{1, 400, 1.6f, 1.6f / c, c});
        return d;
    };
    std::vector<checkdata::TSolaiTraveContinua> s(2);
    s[0].NumMaterSolaio = 3, s[0].TipoSolaio = 7, s[0].EsitoVerifica = checkdata::EV_OK;
    // The characteristic deflection not run (flag 1 clear): its 0.5 left out.
    s[0].Set_Risultati_Pendrel(
        modello, gettato({{0, 1.40f, 2.10f}, {1, 1.10f, 1.60f}, {2, 1.25f, 3.00f}, {6, 1.90f, 2.60f}, {7, 1.30f, 2.20f}},
                         {0, 0, 1, 1}, {0.5f}, {2.5f, 1.8f}, {1.2f, 1.5f}));
    s[1].NumMaterSolaio = 3, s[1].TipoSolaio = 7, s[1].EsitoVerifica = checkdata::EV_KO;
    s[1].Set_Risultati_Pendrel(
        modello, gettato({{2, 1.05f, 1.50f}, {3, 2.20f, 5.00f}, {4, 1.70f, 1.70f}, {7, 0.85f, 1.10f}}, {1, 1, 0, 1},
                         {3.0f, 100.0f}, {}, {0.95f}));
    checkdata::ScriviFileRecord(base + ".SolaiTC", s);

    report::TStatiLimite r;
    app::CompilaRiepilogoVerifiche(m, base, r);
    const auto& d = r.SolaiModulo[7].DatiSolaio;
    // cell, applies, least, largest
    const std::array<std::tuple<std::size_t, uint8_t, float, float>, 11> attese{{{0, 1, 1.40f, 2.10f},
                                                                               {1, 1, 1.10f, 1.60f},
                                                                               {2, 1, 1.05f, 3.00f},
                                                                               {3, 1, 2.20f, 5.00f},
                                                                               {4, 1, 1.70f, 1.70f},
                                                                               {5, 0, 0, 0},
                                                                               {6, 1, 1.90f, 2.60f},
                                                                               {7, 1, 0.85f, 2.20f},
                                                                               {8, 1, 3.0f, 100.0f},
                                                                               {9, 1, 1.8f, 2.5f},
                                                                               {10, 1, 0.95f, 1.5f}}};
    for (const auto& [k, a, mn, mx] : attese) {
        EXPECT_EQ(d.Get<uint8_t>(12 * k + 8), a) << k;
        EXPECT_FLOAT_EQ(d.Get<float>(12 * k), mn) << k;
        EXPECT_FLOAT_EQ(d.Get<float>(12 * k + 4), mx) << k;
    }
    // Column: each floor's least there (first floor, second floor).
    const std::array<std::tuple<TStatoLimiteRiepilogo, float, float>, 4> stati{
        {{SR_SLV, 1.05f, 1.25f}, {SR_SLERara, 1.10f, 3.0f}, {SR_SLEFreq, 1.8f, 1.8f}, {SR_SLEQuasiPerm, 0.85f, 1.2f}}};
    for (const auto& [st, mn, mx] : stati) {
        const auto& c = r.Solai[7][static_cast<std::size_t>(st)];
        EXPECT_TRUE(c.Eseguita) << st;
        EXPECT_FLOAT_EQ(c.CoeffSMin, mn) << st;
        EXPECT_FLOAT_EQ(c.CoeffSMax, mx) << st;
    }
    for (const auto st : {SR_SLC, SR_SLD, SR_SLO})
        EXPECT_FALSE(r.Solai[7][static_cast<std::size_t>(st)].Eseguita) << st;
    EXPECT_FLOAT_EQ(r.GetCoeffMinSic_Slv(), 1.05f);
    EXPECT_FLOAT_EQ(r.GetCoeffMinSic_Sle(), 0.85f);
    EXPECT_FLOAT_EQ(r.GetCoeffMinSic(), 0.85f);
    // The failed floor never passes, whatever its SLV cells.
    EXPECT_EQ(r.EsitiStatiSolai[7][SR_SLV], (TConteggioEsiti{1, 1, 0}));
    EXPECT_EQ(report::StatoCellaSolaioGettato(1), SR_SLERara);
    EXPECT_EQ(report::StatoCellaSolaioGettato(4), SR_SLV);
}

// A timber-concrete floor of the module (kind 13): its cells reach the
// slot of its kind, each in the column of its check, as the cast floors'
// (riferimenti/riepilogo_legno_cls.py, the 5 m span of the module's check):
// bending 1.3072/44.2945 and shear 1.4322/4.2007 at SLV, the
// characteristic deflection 0.6381 at the characteristic combination; the
// frequent family, not checked (its flag clear), keeps its entry's 1000
// out of the summary. The floor failed on its deflection: never passed.
TEST(RiepilogoFondazioniSolai, SolaioLegnoCalcestruzzoNelleCelle)
{
    const std::string base = CartellaRfs("riepilogo_solaio_legno_cls");
    nubrel::TInputMovra m;
    checkdata::ImpostaNomeFileTmp(base);
    pendrel::Tpdl_class modello(false);
    checkdata::TSolaioMemorizzato d;
    auto cella = [&](std::size_t k, float mn, float mx) {
        d.Output.BloccoK.Set<float>(12 * k, mn);
        d.Output.BloccoK.Set<float>(12 * k + 4, mx);
        d.Output.BloccoK.Set<uint8_t>(12 * k + 8, 1);
    };
    cella(2, 1.3072f, 44.2945f);
    cella(3, 1.4322f, 4.2007f);
    d.Output.Presenti = {0, 1, 0, 0};
    d.Output.DefCarat.push_back({5, 5000, 20, 31.345f, 0.6381f});
    d.Output.DefFreq.push_back({0, 0, 0, 0, 1000});
    std::vector<checkdata::TSolaiTraveContinua> s(1);
    s[0].NumMaterSolaio = 1, s[0].TipoSolaio = 13, s[0].EsitoVerifica = checkdata::EV_KO;
    ASSERT_TRUE(checks::TipoSolaioDelModulo(13));
    ASSERT_FALSE(s[0].SolaioASecco());
    s[0].Set_Risultati_Pendrel(modello, d);
    checkdata::ScriviFileRecord(base + ".SolaiTC", s);

    report::TStatiLimite r;
    app::CompilaRiepilogoVerifiche(m, base, r);
    const auto& c = r.SolaiModulo[13].DatiSolaio;
    EXPECT_FLOAT_EQ(c.Get<float>(12 * 8), 0.6381f);
    EXPECT_EQ(c.Get<uint8_t>(12 * 9 + 8), 0);
    const std::array<std::tuple<TStatoLimiteRiepilogo, bool, float, float>, 4> stati{
        {{SR_SLV, true, 1.3072f, 1.3072f},
         {SR_SLERara, true, 0.6381f, 0.6381f},
         {SR_SLEFreq, false, 0, 0},
         {SR_SLEQuasiPerm, false, 0, 0}}};
    for (const auto& [st, eseguita, mn, mx] : stati) {
        const auto& x = r.Solai[13][static_cast<std::size_t>(st)];
        EXPECT_EQ(x.Eseguita, eseguita) << st;
        if (eseguita) {
            EXPECT_FLOAT_EQ(x.CoeffSMin, mn) << st;
            EXPECT_FLOAT_EQ(x.CoeffSMax, mx) << st;
        }
    }
    EXPECT_EQ(r.EsitiStatiSolai[13][SR_SLV], (TConteggioEsiti{0, 1, 0}));
}

// The example of walls on a raft after its check run: the concrete walls'
// and the raft's cells hold the least factor over their records, scanned
// here from the record files (the walls' sections as the check wrote them,
// the raft's output in ".PlateeRis").
TEST(RiepilogoFondazioniSolai, EsempioPareti)
{
    auto e = esempio_test::EsempioCondiviso("riepilogo_esempio_pareti", true);
    ASSERT_TRUE(e->Riuscito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
    mv.NumThread = 2;
    mv.Esegui(false);
    TStatiLimite r;
    app::CompilaRiepilogoVerifiche(e->Modello, e->Base, r);
    checkdata::ImpostaNomeFileTmp(e->Base);

    namespace Pz = checks::PezzoPareteCA;
    float flessione = TStatiLimite::NessunCoefficiente, taglio = flessione;
    int sezioni = 0, architravi = 0;
    checkdata::TParete::FileApri(false);
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t k = 0; k < checkdata::TParete::FileSize(); ++k) {
        p->FileRead(k);
        if (p->Mater != checkdata::MatCA || p->EsitoVerifica == checkdata::EV_None || p->FormaGenerica)
            continue;
        std::vector<const uint8_t*> sez;
        if (p->NewVer) {
            if (p->New_Slu.Eseguita)
                for (const auto& x : p->New_Slu.DatiVer.DOP)
                    sez.push_back(x.data());
        } else if (p->Re_Slu.Get<uint8_t>(0) != 0) {
            for (int q = 1; q <= std::min<int>(p->NumPezzi, 10); ++q) {
                const uint8_t* x = p->Re_Slu.data() + checkdata::TPareteReg::OffSez(q);
                sez.push_back(x + Pz::Sezione0);
                sez.push_back(x + Pz::Sezione1);
            }
        }
        for (const uint8_t* x : sez) {
            // A lintel end over an opening keeps its own layout (marker
            // byte 2 where a pier section's height begins, which reads as
            // a float of nearly nothing): its bending and shear factors,
            // none across the plane.
            namespace Tr = checks::PezzoTraveAperture;
            float z, f, t, q = 0;
            std::memcpy(&z, x + Pz::Z, 4);
            const bool architrave = x[Tr::Tipo] == Tr::MarcaTrave && std::fabs(z) < 1e-20f;
            std::memcpy(&f, x + (architrave ? Tr::CoeffFless : Pz::CoeffFless), 4);
            std::memcpy(&t, x + (architrave ? Tr::CoeffTaglio : Pz::CoeffTaglio), 4);
            if (!architrave)
                std::memcpy(&q, x + Pz::CoeffFuoriPiano, 4);
            flessione = std::min(flessione, f);
            if (q > 0)
                flessione = std::min(flessione, q);
            taglio = std::min(taglio, t);
            architravi += architrave;
            ++sezioni;
        }
    }
    checkdata::TParete::FileChiudi();
    ASSERT_GT(sezioni, 0);
    EXPECT_GT(architravi, 0);
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_PareteCA, SR_SLV, VR_FlessComp), flessione);
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_PareteCA, SR_SLV, VR_Taglio), taglio);
    EXPECT_GT(flessione, 0.0f);

    // The raft: bending of both directions and shear of its ultimate output.
    using P = checkdata::TPLatea;
    const auto b = LeggiRfs(e->Base + ".Platee");
    float flessP = TStatiLimite::NessunCoefficiente, taglioP = flessP;
    int platee = 0;
    for (std::size_t o = 0; o + P::Dimensione <= b.size(); o += P::Dimensione) {
        const uint8_t* d = b.data() + o;
        if (d[P::EsitoVerifica] == checkdata::EV_None || d[P::Mater] != checkdata::MatCA || d[P::Slu] == 0)
            continue;
        int64_t pos = 0;
        std::memcpy(&pos, d + P::Slu + 1, 8);
        if (pos < 0)
            continue;
        checkdata::TDatiOutput_Pia out;
        checkdata::LeggiRisultatiPlatea(checkdata::MatCA, out, pos);
        flessP = std::min({flessP, out.DatiVerifiche.FlexSlu.Get<float>(16), out.DatiVerifiche.FlexSlu.Get<float>(48)});
        taglioP = std::min(taglioP, out.DatiVerifiche.Taglio.Get<float>(44));
        ++platee;
    }
    ASSERT_GT(platee, 0);
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Platea, SR_SLV, VR_FlessComp), flessP);
    EXPECT_FLOAT_EQ(r.CoeffMinVerifica(FR_Platea, SR_SLV, VR_Taglio), taglioP);
    std::cout << "pareti: flessione " << flessione << " taglio " << taglio << " (" << sezioni << " sezioni, "
              << architravi << " di architravi); platea: flessione " << flessP << " taglio " << taglioP << "\n";
    checkdata::ImpostaNomeFileTmp({});
}

// The most stressed pile of each cap on piles is counted at every state
// where one of its checks gave a factor, passed at 1 or more, and once in
// the family's total (failed when it failed at any state): a bored pile
// fine at SLV (bending 1.25, shear 1.9) failing at SLD (bending 0.8); a
// micropile whose tube passes at SLV (1.2, 1.4, 1.1) and ran nothing at
// SLD; a cap whose pile the check left without any factor.
TEST(RiepilogoFondazioniSolai, PaliContatiPerStato)
{
    const std::string base = CartellaRfs("riepilogo_pali_stati");
    nubrel::TInputMovra m;
    checkdata::ImpostaNomeFileTmp(base);
    namespace P = checks::ris_plinto;
    namespace Q = checks::ris_plinto::palo;
    namespace M = checks::ris_plinto::palo::microp;
    std::vector<uint8_t> b(3 * checkdata::plinto::Dimensione, 0);
    auto cap = [&](int k) {
        uint8_t* e = b.data() + std::size_t(k) * checkdata::plinto::Dimensione;
        MettiRfs<int32_t>(e, checkdata::plinto::TipoPlinto, 4);
        e[checkdata::plinto::Esito] = checkdata::EV_OK;
        uint8_t* c1 = e + checkdata::plinto::Blocchi[0];
        c1[0] = 1;
        uint8_t* C = c1 + P::Inizio;
        MettiRfs<int32_t>(C, P::Tipo, 4);
        MettiRfs(C, P::Coeff_sicSez, 2.0f);
        return C;
    };
    {
        uint8_t* C = cap(0);
        C[Q::TipologiaPali] = 1;
        C[Q::Arm_Long_Pali_Unif] = 1;
        MettiRfs(C, Q::SezioniZ + 4, 100.0f);
        MettiRfs(C, Q::CoeffSic_Slu, 1.25f), MettiRfs(C, Q::CsTaglio, 1.9f);
        MettiRfs(C, Q::CoeffSic_Sld, 0.8f);
    }
    {
        uint8_t* C = cap(1);
        C[Q::TipologiaPali] = 2;
        C[M::Eseguita] = 1;
        uint8_t* q = C + M::RisultSLU;
        q[M::R_Eseguita] = 1;
        MettiRfs(q, M::R_CoeffSicPreFle, 1.2f), MettiRfs(q, M::R_CoeffSicTaglio, 1.4f);
        MettiRfs(q, M::R_CoeffSicInstabilita, 1.1f);
    }
    cap(2)[Q::TipologiaPali] = 1;
    ScriviRfs(base + ".Plinti", b);

    TStatiLimite r;
    app::CompilaRiepilogoVerifiche(m, base, r);
    checkdata::ImpostaNomeFileTmp({});
    auto conta = [](int s, int n, int e) {
        TConteggioEsiti c;
        c.Superati = s, c.NonSuperati = n, c.NonEseguiti = e;
        return c;
    };
    EXPECT_EQ(r.EsitiStati[FR_Pali][SR_SLV], conta(2, 0, 0));
    EXPECT_EQ(r.EsitiStati[FR_Pali][SR_SLD], conta(0, 1, 0));
    EXPECT_EQ(r.EsitiStati[FR_Pali][SR_SLC], conta(0, 0, 0));
    EXPECT_EQ(r.Esiti[FR_Pali], conta(1, 1, 0));
    EXPECT_FLOAT_EQ(r.CoeffMinFamiglia(FR_Pali, SR_SLV), 1.1f);
    EXPECT_FLOAT_EQ(r.CoeffMinFamiglia(FR_Pali, SR_SLD), 0.8f);
    // The caps themselves as before: three on piles, all passed.
    EXPECT_EQ(r.Esiti[FR_PlintiP], conta(3, 0, 0));
}
