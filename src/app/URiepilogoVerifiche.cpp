#include "app/URiepilogoVerifiche.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/USolaiVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/URelazione_Calcolo.h"

namespace app {

namespace {

// Resisting-value entries of the three check sections: 140 bytes each, the
// section's bending safety ratio at byte 24.
constexpr std::size_t DimValResRiep = 140, OffCoeffSicRiep = 24;

template <class B>
void AssegnaTreSezioniRiep(const B& blocco, std::size_t off, report::TVerSL_gen& cella, report::TVerSL_gen* seconda,
                           bool saltaMezzo = false)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (saltaMezzo && i == 1)
            continue;
        const float c = blocco.template Get<float>(off + i * DimValResRiep + OffCoeffSicRiep);
        cella.Assegna(c);
        if (seconda)
            seconda->Assegna(c);
    }
}

bool TravataFondazioneRiep(const nubrel::TInputMovra& m, const checkdata::TCampata& c)
{
    // The kind of the section type decides; a type the model no longer has
    // falls back to the span's own shape.
    if (c.Tipologia >= 1 && c.Tipologia <= m.EditorTipologie.numTipologie())
        return m.EditorTipologie.eFondazione(c.Tipologia) || m.EditorTipologie.Tipologia(c.Tipologia).Forma == 'F';
    return c.Forma == u'F';
}

void CompilaTraviRiep(const nubrel::TInputMovra& m, report::TStatiLimite& r, bool sld)
{
    using namespace report;
    auto& F = r.Famiglie;
    checkdata::TCampata::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TCampata::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TCampata::FileSize();
    auto c = std::make_unique<checkdata::TCampata>();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        if (c->Mater != checkdata::MatCA)
            continue;
        const auto pf = c->Mat_CA.PreFle(0);
        const bool flessione = c->Mat_CA.V().Bool(checkdata::TCampata_Mat_CA::EseguireVerFlessione);
        if (!pf.Bool(checkdata::TCampataPreFleSLU::Eseguita) || !flessione)
            continue;
        const int gemella = TravataFondazioneRiep(m, *c) ? FR_TraveCAfond : FR_TraveCAelev;
        AssegnaTreSezioniRiep(pf, checkdata::TCampataPreFleSLU::ValResSezTrave, F[FR_TraveCA][SR_SLV],
                              &F[gemella][SR_SLV]);
        if (sld)
            AssegnaTreSezioniRiep(pf, checkdata::TCampataPreFleSLU::ValResSezTrave_SLD, F[FR_TraveCA][SR_SLD],
                                  &F[gemella][SR_SLD]);
    }
}

void CompilaColonneRiep(report::TStatiLimite& r, bool sld, bool soloTestaPiede)
{
    using namespace report;
    auto& F = r.Famiglie;
    checkdata::TColonna::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TColonna::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TColonna::FileSize();
    auto c = std::make_unique<checkdata::TColonna>();
    for (int64_t k = 0; k < n; ++k) {
        c->FileRead(k);
        if (c->Mater != checkdata::MatCA || c->Mat_CA.SezComp)
            continue;
        const auto pf = c->Mat_CA.PreFle(0);
        if (!pf.Bool(checkdata::TColonnaPreFleSLU::Eseguita))
            continue;
        AssegnaTreSezioniRiep(pf, checkdata::TColonnaPreFleSLU::ValResSezTrave, F[FR_PilastroCA][SR_SLV], nullptr,
                              soloTestaPiede);
        if (sld)
            AssegnaTreSezioniRiep(pf, checkdata::TColonnaPreFleSLU::ValResSezTrave_SLD, F[FR_PilastroCA][SR_SLD],
                                  nullptr, soloTestaPiede);
    }
}

// Masonry walls of the current rules: every pier's compression with
// bending, sliding, lateral compression and out-of-plane factors at SLV,
// its damage-state factors when its SLD check ran. Block offsets of a pier
// (975 bytes, SLV block first): bending 10/31 (S at 17), sliding 52/77 (S
// at 21), lateral compression 195/224 (S at 24), out of plane 253 (S at
// 33); the SLD flag at 102, its bending 103/124 and sliding 145/170.
void CompilaMuratureRiep(report::TStatiLimite& r)
{
    using namespace report;
    auto& slv = r.Famiglie[FR_PareteMur][SR_SLV];
    auto& sld = r.Famiglie[FR_PareteMur][SR_SLD];
    checkdata::TParete::FileApri(false);
    struct TChiudi {
        ~TChiudi() { checkdata::TParete::FileChiudi(); }
    } chiudi;
    const int64_t n = checkdata::TParete::FileSize();
    auto p = std::make_unique<checkdata::TParete>();
    for (int64_t k = 0; k < n; ++k) {
        p->FileRead(k);
        if (p->Mater != checkdata::MatMuratura || p->TipoMuratura != checkdata::TMuratura_Norm ||
            p->EsitoVerifica == checkdata::EV_None || (p->Normativa != 5 && p->Normativa != 6))
            continue;
        const auto& b = p->VerMurDM08;
        for (std::size_t q = 0; q < std::min<std::size_t>(p->NumPezzi, 20); ++q) {
            const std::size_t o = 975 * q;
            if (b.Get<uint8_t>(o) == 0)
                continue;
            for (std::size_t off : {10 + 17, 31 + 17, 52 + 21, 77 + 21, 195 + 24, 224 + 24, 253 + 33})
                slv.Assegna(b.Get<float>(o + off));
            if (b.Get<uint8_t>(o + 102) != 0)
                for (std::size_t off : {103 + 17, 124 + 17, 145 + 21, 170 + 21})
                    sld.Assegna(b.Get<float>(o + off));
        }
    }
}

// Floor strips: per floor type, every checked span's bending factor at its
// three sections and its shear ratio (resisting over acting shear, 10000
// with no shear), read from the strip's result block.
void CompilaSolaiRiep(const std::string& base, report::TStatiLimite& r)
{
    const auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(base + ".SolaiTC");
    auto blocco = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    for (const auto& s : strisce) {
        if (s.EsitoVerifica != checkdata::EV_OK && s.EsitoVerifica != checkdata::EV_KO)
            continue;
        if (s.NumMaterSolaio < 1 || s.NumMaterSolaio > report::NumSlotSolai)
            continue;
        auto& cella = r.Solai[static_cast<std::size_t>(s.NumMaterSolaio - 1)][report::SR_SLV];
        s.get_Risultati_Stc(*blocco);
        for (int m = 0; m < std::clamp(s.NAste, 0, checkdata::TSolaiTraveContinua::MaxAste); ++m) {
            const std::size_t e = checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(m);
            for (std::size_t q = 0; q < 3; ++q) {
                const std::size_t o = e + 152 + 264 * q;
                cella.Assegna(blocco->Get<float>(o + 92));
                const float v1 = blocco->Get<float>(o + 4), vsd = blocco->Get<float>(o + 72);
                cella.Assegna(vsd != 0 ? std::fabs(v1 / vsd) : 10000.0f);
            }
        }
    }
}

} // namespace

void CompilaRiepilogoVerifiche(const nubrel::TInputMovra& modello, const std::string& base,
                               report::TStatiLimite& riepilogo)
{
    namespace fs = std::filesystem;
    checkdata::ImpostaNomeFileTmp(base);
    const auto& p = checkdata::PreferenzeVerifiche();
    const bool sld = p.Sld.EseguiResistenza;
    // A damaged file keeps what was recorded so far.
    try {
        if (fs::exists(base + ".Campate"))
            CompilaTraviRiep(modello, riepilogo, sld);
        if (fs::exists(base + ".Colonne"))
            CompilaColonneRiep(riepilogo, sld, p.Slu.PilasCA.VerifSoloTestaPiede == 1);
        if (fs::exists(base + ".Pareti"))
            CompilaMuratureRiep(riepilogo);
        if (fs::exists(base + ".SolaiTC"))
            CompilaSolaiRiep(base, riepilogo);
    } catch (const std::exception&) {
    }
}

} // namespace app
