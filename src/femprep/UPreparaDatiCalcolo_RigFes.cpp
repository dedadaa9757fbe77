// Cracked-stiffness parameter sets: the fixed table, the per-use matrix
// templates and the sets of columns computed from their axial load.
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor::Matematica::confrS;

namespace {

corlin::TSefTipParamRigFes Tutti(double v)
{
    corlin::TSefTipParamRigFes p;
    p.F = {v, v, v, v};
    return p;
}

corlin::TSefTipParamRigFes Insieme(double a, double b, double c, double d)
{
    corlin::TSefTipParamRigFes p;
    p.F = {a, b, c, d};
    return p;
}

// The user stores s1..s4; the solver takes them as s3, s1, s2, s4.
corlin::TSefTipParamRigFes DaUtente(const TInsiemeUtenteRigFes& u)
{
    return Insieme(u.s[2], u.s[0], u.s[1], u.s[3]);
}

} // namespace

corlin::TSefVetTipParamRigFes TabellaParamRigFes(const TDatiRigFes& d, const corlin::TSefTipParamRigFes& difetto)
{
    const int T = static_cast<int>(d.tralicci.size());
    corlin::TSefVetTipParamRigFes t(static_cast<std::size_t>(4 * T + 18));
    t[0] = corlin::TSefTipParamRigFes{};
    t[1] = difetto;
    if (d.daCaricoAssiale) {
        t[2] = Tutti(0);
        t[3] = Insieme(1, 0.5, 0.5, 0.5);
        t[4] = Tutti(0.5);
        t[5] = Tutti(0.5);
        for (int s = 6; s <= 9; ++s)
            t[static_cast<std::size_t>(s)] = Tutti(1);
    } else {
        for (int s = 2; s <= 9; ++s)
            t[static_cast<std::size_t>(s)] = DaUtente(d.utente[static_cast<std::size_t>(s - 2)]);
    }
    t[10] = Tutti(d.fattoreTipo3a);
    t[11] = Tutti(d.fattoreTipo3b);
    t[12] = t[3];
    t[12].F[0] = t[3].F[1];
    t[13] = t[7];
    t[13].F[0] = t[7].F[1];
    for (int k = 1; k <= T; ++k) {
        const TTipoTraliccioRigFes& tr = d.tralicci[static_cast<std::size_t>(k - 1)];
        const auto b = static_cast<std::size_t>(4 * k);
        if (d.daCaricoAssiale) {
            t[b + 14] = t[3];
            t[b + 15] = t[7];
        } else {
            t[b + 14] = DaUtente(tr.insieme1);
            t[b + 15] = DaUtente(tr.insieme2);
        }
        t[b + 16] = Tutti(tr.fattore1);
        t[b + 17] = Tutti(tr.fattore2);
    }
    return t;
}

corlin::TSefTipParamRigFes ParametriRigFesDaCaricoAssiale(double N, double area, double resistenza)
{
    double nu = 0.0;
    if (area > 0 && resistenza > 0)
        nu = -N / area / resistenza;
    double k;
    if (confrS(nu, 0.3, 2) <= 0)
        k = 0.5;
    else if (confrS(nu, 0.5, 2) < 0)
        k = nu + 0.2;
    else
        k = 0.7;
    return Insieme(1, k, 0.5, k);
}

corlin::TSefMatriceI ModelloMatriceRigFes(const corlin::TSefInput& sef, int modello)
{
    const int nc = sef.NumAzioni();
    const std::size_t ne = sef.TipiVerifica.size();
    corlin::TSefMatriceI m(static_cast<std::size_t>(nc) + 1, corlin::TSefVettoreI(ne, 0));
    const int t = modello >= MRF_NumFissi ? modello - MRF_NumFissi + 1 : 0;
    for (int c = 1; c <= nc; ++c) {
        const int tipo = vantor::At(sef.Azioni, c).Tipo;
        for (std::size_t e = 0; e < ne; ++e) {
            const int inv = sef.TipiVerifica[e];
            const bool ultimo = inv == 0 || inv == 8;
            const bool danno = inv == 1 || inv == 9;
            int v = 0;
            switch (tipo) {
            case 1:
            case 2:
            case 9:
            case 14:
                v = 1;
                break;
            case 3:
                if (modello == MRF_Default)
                    v = 1;
                else if (t > 0)
                    v = (ultimo || danno) ? 4 * t + 16 : 4 * t + 17;
                else
                    v = (ultimo || danno) ? 10 : 11;
                break;
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
                if (!ultimo && !danno)
                    v = 0;
                else if (t > 0)
                    v = ultimo ? 4 * t + 14 : 4 * t + 15;
                else {
                    static const int slv[MRF_NumFissi] = {1, 3, 2, 4, 5, 1, 12};
                    static const int sld[MRF_NumFissi] = {1, 7, 6, 8, 9, 1, 13};
                    if (modello < 0)
                        vantor::LanciaRangeError(modello, 0, MRF_NumFissi - 1);
                    v = ultimo ? slv[modello] : sld[modello];
                }
                break;
            default:
                throw vantor::EMovra("Azione di carico non prevista");
            }
            m[static_cast<std::size_t>(c)][e] = v;
        }
    }
    return m;
}

void UniformaMatriceRigFesPushover(const corlin::TSefInput& sef, corlin::TSefMatriceI& m)
{
    auto pos = [&](int tipo) -> int {
        for (std::size_t e = 0; e < sef.TipiVerifica.size(); ++e)
            if (sef.TipiVerifica[e] == tipo)
                return static_cast<int>(e);
        return -1;
    };
    const int p0 = pos(0);
    if (p0 < 0)
        throw vantor::ESituazioneNonPrevista();
    const int altre[] = {pos(1), pos(8), pos(9)};
    for (auto& riga : m) {
        if (riga.empty())
            continue;
        for (int p : altre)
            if (p >= 0)
                vantor::At(riga, p) = vantor::At(riga, p0);
    }
}

} // namespace femprep
