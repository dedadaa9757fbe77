#include "checkdata/preparation/ULunghezzeLibereInflessione.h"

#include <algorithm>
#include <cmath>

#include "checkdata/preparation/UVincoliColonna.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/corlin/Sef_vincoliinterni.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

namespace {
double DueDecimaliLL(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// Class and value of one plane from its rotation R and translation T.
void ClassePianoLL(double R, double T, uint8_t& classe, double& valore)
{
    R = DueDecimaliLL(R), T = DueDecimaliLL(T);
    valore = 0;
    if (R == 0) {
        classe = T != 0 ? 0 : 1;
    } else if (R < 1) {
        classe = 4, valore = R;
    } else if (T >= 1) {
        classe = 2;
    } else if (T == 0) {
        classe = 3;
    } else {
        classe = 4, valore = R;
    }
}

const corlin::TSefAsta& AstaLL(const corlin::TSefInput& in, int asta)
{
    if (asta < 1 || asta >= static_cast<int>(in.Aste.size()))
        vantor::LanciaRangeError(asta, 1, static_cast<long long>(in.Aste.size()) - 1);
    return in.Aste[static_cast<std::size_t>(asta)];
}
} // namespace

TGradoVincoloEstremo GradoVincoloEstremoAsta(const corlin::TSefInput& in, int asta,
                                             const std::array<uint8_t, 6>& vincoli,
                                             const std::array<double, 6>& pesi, const std::vector<int32_t>& altre,
                                             const std::vector<std::array<double, 6>>& rigidezze)
{
    if (rigidezze.size() < altre.size())
        vantor::LanciaRangeError(static_cast<long long>(rigidezze.size()), static_cast<long long>(altre.size()),
                                 static_cast<long long>(altre.size()));
    const corlin::TSefMatRot rc = corlin::GetMatRotAsta(in, asta);
    corlin::TSefVet6 v{};
    for (std::size_t k = 0; k < 6; ++k)
        v[k] = vincoli[k];
    v = corlin::TrasformaVettoreGlobaleLocale(rc, v);
    for (double& x : v)
        x = std::abs(x);
    double media = 0;
    for (double p : pesi)
        media += p;
    media /= 6;
    if (std::abs(media - 1) > 1e-12) {
        for (std::size_t k = 0; k < 6; ++k)
            v[k] += std::abs(pesi[k]);
    } else {
        for (std::size_t i = 0; i < altre.size(); ++i) {
            const auto g = corlin::TrasformaVettoreLocaleGlobale(corlin::GetMatRotAsta(in, altre[i]), rigidezze[i]);
            const auto l = corlin::TrasformaVettoreGlobaleLocale(rc, g);
            for (std::size_t k = 0; k < 6; ++k)
                v[k] += std::abs(l[k]);
        }
    }
    const double mx = *std::max_element(v.begin(), v.end());
    if (mx > 0)
        for (double& x : v)
            x /= mx;
    TGradoVincoloEstremo r;
    ClassePianoLL(v[5], v[1], r.Classe1, r.Valore1);
    ClassePianoLL(v[4], v[2], r.Classe2, r.Valore2);
    return r;
}

void CalcolaLunghezzeLibereInflessione(const corlin::TSefInput& in, int astaTesta, int astaPiede, float l,
                                       int nodoTesta, int nodoPiede, const std::vector<int32_t>& listaTesta,
                                       const std::vector<int32_t>& listaPiede, uint8_t controventata, float& primo,
                                       float& secondo)
{
    const auto param = corlin::getParamRigFesDefault();
    const auto estremo = [&](int astaColonna, int nodo, const std::vector<int32_t>& lista) {
        if (nodo < 1 || nodo >= static_cast<int>(in.Nodi.size()))
            vantor::LanciaRangeError(nodo, 1, static_cast<long long>(in.Nodi.size()) - 1);
        const corlin::TSefNodo& n = in.Nodi[static_cast<std::size_t>(nodo)];
        std::array<uint8_t, 6> vinc{};
        for (std::size_t k = 0; k < 6; ++k) {
            const double molla = std::round(n.Molle[k]);
            const double codice = n.Vincoli[k];
            vinc[k] = static_cast<uint8_t>(std::min(std::max(molla, codice), 1.0) > 0 ? 1 : 0);
        }
        const auto& ac = AstaLL(in, astaColonna);
        const auto pesi = corlin::getGradoVincoliInterni(in, astaColonna, ac.NodoI == nodo, param);
        std::vector<std::array<double, 6>> rig;
        for (int32_t a : lista) {
            const auto& aa = AstaLL(in, a);
            rig.push_back(corlin::getGradoVincoliInterni(in, a, aa.NodoI == nodo, param));
        }
        // Both ends are read in the axes of the head member.
        return GradoVincoloEstremoAsta(in, astaTesta, vinc, pesi, lista, rig);
    };
    const auto t = estremo(astaTesta, nodoTesta, listaTesta);
    const auto p = estremo(astaPiede, nodoPiede, listaPiede);
    const bool br = controventata != 0;
    primo = static_cast<float>(LunghezzaLiberaDaClassi(t.Classe1, t.Valore1, p.Classe1, p.Valore1, l, br));
    secondo = static_cast<float>(LunghezzaLiberaDaClassi(t.Classe2, t.Valore2, p.Classe2, p.Valore2, l, br));
}

} // namespace checkdata
