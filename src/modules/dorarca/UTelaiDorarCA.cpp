#include "modules/dorarca/UTelaiDorarCA.h"

#include <algorithm>

#include "modules/dorarca/UPianiRealiDorarCA.h"
#include "platform/nubrel/Filifissi.h"
#include "platform/nubrel/Inputmovra.h"

namespace dorarca {

TFiliTelai CalcolaFiliTelai(const nubrel::TTelai& telai, int numTelaio1, int numTelaio2)
{
    TFiliTelai t;
    const int n = telai.numElems();
    if (numTelaio1 >= 1 && numTelaio1 <= n)
        t.FiliTel1 = telai.getFili(numTelaio1);
    if (numTelaio2 >= 1 && numTelaio2 <= n)
        t.FiliTel2 = telai.getFili(numTelaio2);
    if (!t.FiliTel1.empty() && !t.FiliTel2.empty() && numTelaio1 != numTelaio2)
        for (const int32_t f : t.FiliTel1)
            if (std::find(t.FiliTel2.begin(), t.FiliTel2.end(), f) != t.FiliTel2.end()) {
                t.FiloCom = f;
                break;
            }
    return t;
}

bool FiloPortanteTelaio(const nubrel::TInputMovra& m, int32_t filo)
{
    bool terreno = false;
    for (int p = 0; p <= m.GestioneNodi.numPiani() && !terreno; ++p)
        terreno = NodoSulTerreno(m, p, filo);
    if (!terreno)
        return false;
    for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const auto a = m.GestioneAste.getAsta1(s, k);
            if ((a.TipoAsta == nubrel::TTipoAsta::Pilastro || a.TipoAsta == nubrel::TTipoAsta::Asta3DVerticale) &&
                (a.Filo1 == filo || a.Filo2 == filo))
                return true;
        }
    for (int s = 1; s <= m.Muri.numPiani(); ++s)
        for (int k = 1; k <= m.Muri.numElementi(s); ++k) {
            const auto w = m.Muri.getMuro(k, s);
            if (w.Filo1 == filo || w.Filo2 == filo)
                return true;
        }
    return false;
}

TFiliTelai CalcolaFiliTelai(const nubrel::TInputMovra& modello, int numTelaio1, int numTelaio2)
{
    TFiliTelai t = CalcolaFiliTelai(modello.Telai, numTelaio1, numTelaio2);
    if (t.FiliTel1.empty() || t.FiliTel2.empty() || numTelaio1 == numTelaio2)
        return t;
    for (auto* fili : {&t.FiliTel1, &t.FiliTel2})
        std::erase_if(*fili, [&](int32_t f) { return f != t.FiloCom && !FiloPortanteTelaio(modello, f); });
    return t;
}

std::vector<std::string> VociTelai(int numTelai)
{
    std::vector<std::string> v{"Scegli"};
    for (int i = 1; i <= numTelai; ++i)
        v.push_back("Telaio " + std::to_string(i));
    return v;
}

} // namespace dorarca
