#include "platform/nubrel/Inputmovra_deftipi.h"

namespace nubrel {

std::string getDescrTipoPuntoControllo(TTipoPuntoControllo t)
{
    switch (t) {
    case TTipoPuntoControllo::Automatico: return "Automatico";
    case TTipoPuntoControllo::BaricentroPiano: return "Baricentro delle masse del piano";
    case TTipoPuntoControllo::NodiPiano: return "Nodi del piano";
    case TTipoPuntoControllo::Nodo: return "Nodo";
    }
    return {};
}

int32_t GetEventoModifica_Info(int codiceElemento, int codiceOperazione, std::initializer_list<int> campi)
{
    if (codiceElemento < 0 || codiceElemento > 255 || codiceOperazione < 0 || codiceOperazione > 255)
        throw vantor::ERangeError("codice di modifica");
    int32_t bits = 0;
    for (int c : campi) {
        if (c < 0 || c > 7)
            throw vantor::ERangeError("campo di modifica " + std::to_string(c));
        bits |= 1 << c;
    }
    return codiceOperazione + 256 * codiceElemento + 65536 * bits;
}

std::string TTRV_Dati::Controlla() const
{
    if (Aste.size() > static_cast<std::size_t>(MaxAste))
        return "La travatura reticolare ha più di 250 aste";
    if (Nodi.size() > static_cast<std::size_t>(MaxNodi))
        return "La travatura reticolare ha più di 150 nodi";
    const int n = static_cast<int>(Nodi.size());
    for (int16_t a : {Appoggio1, Appoggio2})
        if (a < -1 || a >= n)
            return "Appoggio della travatura reticolare non valido";
    for (const auto& a : Aste)
        if (a.Ni < 0 || a.Ni >= n || a.Nf < 0 || a.Nf >= n || a.Ni == a.Nf)
            return "Asta della travatura reticolare con nodi non validi";
    return {};
}

} // namespace nubrel
