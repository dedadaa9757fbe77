#include "app/URiepilogoVerifiche.h"

#include <filesystem>
#include <memory>

#include "checkdata/UPreferenzeVerifiche.h"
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
    } catch (const std::exception&) {
    }
}

} // namespace app
