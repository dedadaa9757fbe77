#include "platform/vantor/Editortipologiedandialog.h"

#include <cmath>
#include <cstdio>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace vantor {

namespace {

constexpr int32_t VersioneSezioneDAN = 1;

const char* const NomiGruppiDAN[NumGruppiDAN] = {"Terreno M1",  "Terreno M2",  "Fondazioni superficiali R1",
                                                 "Fondazioni superficiali R2", "Fondazioni superficiali R3",
                                                 "Pali R1",     "Pali R2",     "Pali R3",     "Pali R4"};
const char* const NomiFattoriTerreno[4] = {"tan φ'", "c'", "cu", "γ"};
const char* const NomiFattoriSuperficiali[2] = {"Capacità portante", "Scorrimento"};
const char* const NomiFattoriPali[4] = {"Base", "Laterale in compressione", "Totale", "Laterale in trazione"};

void ControllaGruppoDAN(int gruppo)
{
    if (gruppo < 1 || gruppo > NumGruppiDAN)
        LanciaRangeError(gruppo, 1, NumGruppiDAN);
}

std::string TestoFattoreDAN(float v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", static_cast<double>(v));
    return b;
}

} // namespace

int NumFattoriGruppoDAN(int gruppo)
{
    ControllaGruppoDAN(gruppo);
    return gruppo >= 3 && gruppo <= 5 ? 2 : 4;
}

TDatiDAN DatiDANPredefiniti()
{
    TDatiDAN d;
    d.Gruppi = {{{1.0f, 1.0f, 1.0f, 1.0f},
                 {1.25f, 1.25f, 1.4f, 1.0f},
                 {1.0f, 1.0f, 0, 0},
                 {1.8f, 1.1f, 0, 0},
                 {2.3f, 1.1f, 0, 0},
                 {1.0f, 1.0f, 1.0f, 1.0f},
                 {1.7f, 1.45f, 1.6f, 1.6f},
                 {1.35f, 1.15f, 1.3f, 1.25f},
                 {1.35f, 1.15f, 1.3f, 1.25f}}};
    return d;
}

std::string NomeGruppoDAN(int gruppo)
{
    ControllaGruppoDAN(gruppo);
    return NomiGruppiDAN[gruppo - 1];
}

std::string NomeFattoreDAN(int gruppo, int fattore)
{
    const int n = NumFattoriGruppoDAN(gruppo);
    if (fattore < 1 || fattore > n)
        LanciaRangeError(fattore, 1, n);
    if (gruppo <= 2)
        return NomiFattoriTerreno[fattore - 1];
    if (gruppo <= 5)
        return NomiFattoriSuperficiali[fattore - 1];
    return NomiFattoriPali[fattore - 1];
}

std::string ControllaDatiDAN(const TDatiDAN& d)
{
    for (int g = 1; g <= NumGruppiDAN; ++g)
        for (int v = 1; v <= 4; ++v) {
            const float x = d.Gruppi[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(v - 1)];
            if (v > NumFattoriGruppoDAN(g)) {
                if (!std::isfinite(x))
                    return "Il gruppo \"" + NomeGruppoDAN(g) + "\" contiene un valore non numerico";
                continue;
            }
            // Written so that NaN fails too.
            if (!(x >= FattoreMinimoDAN && x <= FattoreMassimoDAN))
                return "Il coefficiente \"" + NomeFattoreDAN(g, v) + "\" del gruppo \"" + NomeGruppoDAN(g) +
                       "\" deve essere compreso tra " + TestoFattoreDAN(FattoreMinimoDAN) + " e " +
                       TestoFattoreDAN(FattoreMassimoDAN);
        }
    return {};
}

void TEditorTipologieDANDialog::setTipoDefault(const TDatiDAN& d)
{
    const std::string errore = ControllaDatiDAN(d);
    if (!errore.empty())
        throw EMovra(errore);
    tipo_ = d;
}

void TEditorTipologieDANDialog::salvaStream(TFlusso& f) const
{
    f.ScriviInteger(VersioneSezioneDAN);
    f.ScriviBoolean(tipo_.SoloApproccio2);
    for (const auto& g : tipo_.Gruppi)
        for (float x : g)
            f.ScriviSingle(x);
}

void TEditorTipologieDANDialog::leggeStream(TFlusso& f)
{
    const char* danneggiato = "Il file del modello è danneggiato o incompleto e non può essere letto";
    if (f.Rimanenti() < 4)
        throw EFileDanneggiato(danneggiato);
    const int32_t versione = f.LeggiInteger();
    if (versione > VersioneSezioneDAN)
        throw EVersioneFile("I parametri nazionali (DAN) del modello sono stati salvati da una versione più recente "
                            "del programma: aggiornare il programma per aprirlo");
    if (versione < 1 || f.Rimanenti() < 1 + 9 * 4 * 4)
        throw EFileDanneggiato(danneggiato);
    TDatiDAN d;
    d.SoloApproccio2 = f.LeggiBoolean();
    for (auto& g : d.Gruppi)
        for (float& x : g)
            x = f.LeggiSingle();
    tipo_ = d;
}

} // namespace vantor
