#include "checks/UFerriTravata.h"

#include <algorithm>
#include <limits>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace checks {

void TFerriOtt::Aggiungi(int32_t num, uint8_t diametro, std::vector<checkdata::TPuntoFerro> punti, uint8_t tipo)
{
    nFerriPos.push_back(num);
    fi.push_back(diametro);
    Coordinate.push_back(std::move(punti));
    TipoFerro.push_back(tipo);
    AncoraggioIniziale.push_back(0);
    AncoraggioFinale.push_back(0);
    PiegaturaMonconeIniziale.push_back(false);
    PiegaturaMonconeFinale.push_back(false);
    AncoraggioAggiuntoIniziale.push_back(0);
    AncoraggioAggiuntoFinale.push_back(0);
}

void ConvertiFerriTravata(const TFerriOtt& lavoro, TArrayFerroTravata& ferri, float ammorsamento)
{
    for (std::size_t k = 0; k < lavoro.Conta(); ++k) {
        const auto& punti = lavoro.Coordinate.at(k);
        if (punti.size() > static_cast<std::size_t>(checkdata::TFerroTravata::MaxVertici))
            throw vantor::EMovra("Un ferro della travata ha " + std::to_string(punti.size()) +
                                 " vertici: al massimo " + std::to_string(checkdata::TFerroTravata::MaxVertici));
        const auto nv = static_cast<uint8_t>(punti.size());
        auto uguale = [&](const checkdata::TFerroTravata& f) {
            if (f.TipoFerro != lavoro.TipoFerro.at(k) || f.Nv != nv || f.fi != lavoro.fi.at(k))
                return false;
            for (std::size_t i = 0; i < punti.size(); ++i) {
                double d = 0;
                const auto& v = f.Vertici[i + 1];
                vantor::Matematica::Distanza(v.x, v.y, punti[i].x, punti[i].y, d);
                if (d > 10.0)
                    return false;
            }
            return true;
        };
        const auto it = std::find_if(ferri.begin(), ferri.end(), uguale);
        if (it != ferri.end()) {
            it->Num += lavoro.nFerriPos.at(k);
            continue;
        }
        checkdata::TFerroTravata f;
        f.Num = lavoro.nFerriPos.at(k);
        f.fi = lavoro.fi.at(k);
        f.Nv = nv;
        f.TipoFerro = lavoro.TipoFerro.at(k);
        f.daMAnipolazione = false;
        f.AncIni = lavoro.AncoraggioIniziale.at(k);
        f.AncFin = lavoro.AncoraggioFinale.at(k);
        f.AleIni = lavoro.PiegaturaMonconeIniziale.at(k);
        f.AleFin = lavoro.PiegaturaMonconeFinale.at(k);
        f.AncAggIni = lavoro.AncoraggioAggiuntoIniziale.at(k);
        f.AncAggFin = lavoro.AncoraggioAggiuntoFinale.at(k);
        f.SfasaYcm = 0;
        f.IndiceSez = 0;
        if (f.AleIni)
            f.AncIni = f.AncAggIni + f.AncIni + ammorsamento;
        if (f.AleFin)
            f.AncFin = f.AncAggFin + f.AncFin + ammorsamento;
        for (std::size_t i = 0; i < punti.size(); ++i)
            f.Vertici[i + 1] = punti[i];
        ferri.push_back(f);
    }
}

void OrdinaFerriTravataPerAscissa(uint16_t tipi, TArrayFerroTravata& ferri)
{
    auto dentro = [tipi](const checkdata::TFerroTravata& f) { return f.TipoFerro < 16 && (tipi & (1u << f.TipoFerro)); };
    auto chiave = [](const checkdata::TFerroTravata& f) {
        float x = std::numeric_limits<float>::max();
        for (int i = 1; i <= f.Nv && i <= checkdata::TFerroTravata::MaxVertici; ++i)
            x = std::min(x, f.Vertici[static_cast<std::size_t>(i)].x);
        return x;
    };
    // A selection among the places the group holds: the others stay put.
    for (std::size_t i = 0; i < ferri.size(); ++i) {
        if (!dentro(ferri[i]))
            continue;
        for (std::size_t j = i + 1; j < ferri.size(); ++j)
            if (dentro(ferri[j]) && chiave(ferri[i]) > chiave(ferri[j]))
                std::swap(ferri[i], ferri[j]);
    }
}

void OrdinaFerriTravata(TArrayFerroTravata& ferri)
{
    using namespace checkdata;
    auto b = [](std::initializer_list<int> v) {
        uint16_t m = 0;
        for (int i : v)
            m = static_cast<uint16_t>(m | (1u << i));
        return m;
    };
    for (uint16_t tipi : {b({TF_DirittoSup}), b({TF_DirittoAlaSup}), b({TF_MonconeSupSx, TF_MonconeSupDx}),
                          b({TF_FerroDiPareteAnima_Sup}), b({TF_Sagomato}), b({TF_Mollettone}),
                          b({TF_FerroDiPareteAnima_Inf}), b({TF_MonconeInfSx, TF_MonconeInfDx}),
                          b({TF_DirittoAlaInf}), b({TF_DirittoInf})})
        OrdinaFerriTravataPerAscissa(tipi, ferri);
}

} // namespace checks
