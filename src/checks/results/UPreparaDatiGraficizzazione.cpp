#include "checks/results/UPreparaDatiGraficizzazione.h"

#include <array>
#include <cstring>
#include <fstream>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/bars/UFerriPosatiTravate.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Progresso.h"

namespace checks {

int32_t StatoGraficizzazioneVersione = 0;
std::function<void()> SegnalaArchivioModificato;

void AzzeraStatoGraficizzazione() { StatoGraficizzazioneVersione = 0; }

bool LeggiStatoGraficizzazione()
{
    std::ifstream f(checkdata::NomeFileLavoro(".Graficizzazione"), std::ios::binary);
    std::array<char, DimStatoGraficizzazione> rec{};
    if (!f || !f.read(rec.data(), rec.size()))
        return false;
    std::memcpy(&StatoGraficizzazioneVersione, rec.data(), 4);
    return StatoGraficizzazioneVersione == VersioneStatoGraficizzazione;
}

namespace {

// The drawings are made from the check records: only from those of this
// model and calculation, whole.
void ControllaRecordGraficizzazione(const nubrel::TInputMovra& modello,
                                    std::initializer_list<checkdata::TFamigliaRecord> famiglie)
{
    for (const auto f : famiglie)
        checkdata::RecordVerificheDaLeggere(checkdata::NomeFileTmp(), f, &modello);
}

} // namespace

void GeneraDatiGraficizzazione(nubrel::TInputMovra& modello, uint8_t flag)
{
    auto& stato = modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoGraficizzazione;
    if (stato == 2)
        return;
    using R = checkdata::TFamigliaRecord;
    ControllaRecordGraficizzazione(modello, {R::Travi, R::Pilastri, R::Pareti});
    genver::TProgressoPreparazione progresso(1);
    // Beam lines that are not there cannot be refreshed: they are built.
    const auto travate = checkdata::NomeFileLavoro(".Travate");
    if (flag != 0 || StatoGraficizzazioneVersione != VersioneStatoGraficizzazione || FileDaRigenerare(travate))
        GeneraTravate(modello);
    else
        AggiornaCopriferroTravate(modello);
    CreaTabellePilastri(modello);
    // The lines' bars laid once, for every drawing, schedule and bill.
    PosaFerriTravate(modello);
    // The beam lines are rebuilt from spans found valid: their stamp follows.
    checkdata::RinnovaTimbroFamiglie(checkdata::NomeFileTmp(), {R::Travate});
    // Without the element files nothing was built: the next call must try
    // again instead of going straight to the schedules.
    std::error_code ec;
    if (!std::filesystem::exists(travate, ec) || !std::filesystem::exists(checkdata::NomeFileLavoro(".TabPil"), ec))
        return;
    // The state file first: a failed write leaves the flag as it was.
    std::array<uint8_t, DimStatoGraficizzazione> rec{};
    const int32_t v = VersioneStatoGraficizzazione;
    std::memcpy(rec.data(), &v, 4);
    vantor::SalvaFileSicuro(checkdata::NomeFileLavoro(".Graficizzazione"), rec.data(), rec.size());
    StatoGraficizzazioneVersione = v;
    if (SegnalaArchivioModificato)
        SegnalaArchivioModificato();
    stato = 2;
}

void PreparaDatiGraficizzazione(nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo, uint8_t flag,
                                const TFontiDistinte& fonti)
{
    // The schedule is laid from what follows: until it is written again no
    // reader may take the earlier one for these lines (a preparation that
    // stops, on a full disk say, leaves none, and the bills say so).
    checkdata::AnnullaDistintaFerri();
    if (modello.DatiGenModello.StrutturaDatiGenerali.Stati.StatoGraficizzazione != 2)
        GeneraDatiGraficizzazione(modello, flag);
    using R = checkdata::TFamigliaRecord;
    ControllaRecordGraficizzazione(modello, {R::Travi, R::Pilastri, R::Pareti, R::Travate});
    auto& prog = vantor::progresso();
    prog.Show();
    CreaDistinteFerri(modello, calcolo, fonti);
}

} // namespace checks
