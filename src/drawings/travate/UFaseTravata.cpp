// The beam-line phase: its drawing and the edited bars the schedules take,
// registered by the programs that want them (RegistraFaseTravata).
#include "drawings/travate/UFaseTravata.h"

#include <map>
#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/travate/UFerriTelaioModificati.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/nubrel/Inputmovra.h"

namespace drawings {

namespace fs = std::filesystem;

namespace {

const nubrel::TInputMovra*& ModelloImpostato()
{
    static const nubrel::TInputMovra* m = nullptr;
    return m;
}

// The working files' model, read again when the file changes.
const nubrel::TInputMovra& ModelloDelLavoro(const fs::path& base)
{
    struct TLetto {
        fs::file_time_type quando{};
        std::unique_ptr<nubrel::TInputMovra> modello;
    };
    static std::map<fs::path, TLetto> letti;
    const fs::path f(base.string() + ".Modello");
    std::error_code ec;
    const auto quando = fs::last_write_time(f, ec);
    if (ec)
        throw vantor::EMovra("Modello dell'archivio non trovato: " + f.filename().string());
    auto& l = letti[base];
    if (!l.modello || l.quando != quando) {
        auto m = std::make_unique<nubrel::TInputMovra>();
        bool conv = false;
        int esito = 0;
        if (!m->ApriFile(base, false, conv, esito))
            throw vantor::EMovra("Modello dell'archivio non leggibile: " + f.filename().string());
        l.modello = std::move(m);
        l.quando = quando;
    }
    return *l.modello;
}

void RoutineTelaio(TRichiestaDisegno& r)
{
    // The model the window holds first: the working files' copy is written
    // only when the archive is saved, so an edited, unsaved project would be
    // drawn from its older model.
    const nubrel::TInputMovra* m = r.Modello ? r.Modello : ModelloImpostato();
    DisegnaTelaio(r, m ? *m : ModelloDelLavoro(r.Base));
}

// The edited bars of a line for the schedule: the editor keeps them in the
// drawing's units (cm, from the first support's level), the schedule takes
// mm (its shapes are moved to 0 anyway).
std::vector<checkdata::TFerroTravata> FerriModificatiTravata(int travata)
{
    TArrayFerriTelai modificati;
    LeggiFerriTelaioModificati(checkdata::NomeFileTmp(), modificati);
    std::vector<checkdata::TFerroTravata> ferri;
    ConvertiFerriTelaioInFerriTravata(modificati, travata, false, ferri);
    for (auto& f : ferri)
        for (int k = 1; k <= f.Nv && k <= checkdata::TFerroTravata::MaxVertici; ++k) {
            f.Vertici[static_cast<std::size_t>(k)].x *= 10;
            f.Vertici[static_cast<std::size_t>(k)].y *= 10;
        }
    return ferri;
}

} // namespace

void RegistraFaseTravata()
{
    RegistraRoutineFase(Fase_Travata, RoutineTelaio);
    FerriModificatiPerDistinte() = FerriModificatiTravata;
}

void ImpostaModelloFaseTravata(const nubrel::TInputMovra* Modello) { ModelloImpostato() = Modello; }

void DisegnaTelaio(TRichiestaDisegno& r, const nubrel::TInputMovra& Modello)
{
    // The span and wall records are those of the request's working files.
    if (!r.Base.empty() && checkdata::NomeFileTmp() != r.Base)
        checkdata::ImpostaNomeFileTmp(r.Base);
    auto& ferri = FerriTelaiModificati();
    LeggiFerriTelaioModificati(r.Base, ferri);
    checkdata::TTravata::FileApri(false);
    const int numTravate = static_cast<int>(checkdata::TTravata::FileSize());
    checkdata::TTravata::FileChiudi();
    for (const auto& msg : EliminaFerriTelaiNonValidi(ferri, numTravate))
        if (r.Attenz)
            r.Attenz(msg);
    TDatiTravata& t = DatiTravataCorrente();
    checkdata::TTravata rec;
    if (r.Travata)
        rec = *r.Travata;
    else {
        checkdata::TTravata::FileApri(false);
        rec.FileRead(r.Record);
        checkdata::TTravata::FileChiudi();
    }
    t.ModoEditor = false;
    GeneraDisegnoTravata(t, Modello, r.Record, rec);
    TContestoDisegno& ctx = r.Disegno->Contesto();
    ctx.GenerazioneTavoleInCorso = r.Tavola;
    TArrayFerroTravata bars;
    DisegnaProspettoTravata(t, ctx, r.Disegno->DXFInputGr1(), Modello, r.Record, false, bars, true);
}

} // namespace drawings
