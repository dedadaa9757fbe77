/*
 * Works out a member's local axes and the fixity of its two ends, and turns six-value vectors
 * between local and global axes. Members are fetched through one range-checked accessor that
 * refuses the dummy entry 0, and geometry and stiffness come from the same element functions for
 * each query.
 */
#include "platform/corlin/Sef_vincoliinterni.h"

#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Sef_utils_Vincoli.h"
#include "platform/vantor/Controlli.h"

namespace corlin {

namespace {
const TSefAsta& AstaVincoli(const TSefInput& in, int asta)
{
    if (asta < 1 || asta >= static_cast<int>(in.Aste.size()))
        vantor::LanciaRangeError(asta, 1, static_cast<long long>(in.Aste.size()) - 1);
    return in.Aste[static_cast<std::size_t>(asta)];
}
} // namespace

TSefMatRot GetMatRotAsta(const TSefInput& in, int asta)
{
    const fem::Geometria g = fem::GeometriaAsta(in, AstaVincoli(in, asta));
    TSefMatRot r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = g.R(i, j);
    return r;
}

TSefVet6 TrasformaVettoreGlobaleLocale(const TSefMatRot& r, const TSefVet6& v)
{
    TSefVet6 o{};
    for (std::size_t h = 0; h < 6; h += 3)
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j)
                o[h + i] += r[i][j] * v[h + j];
    return o;
}

TSefVet6 TrasformaVettoreLocaleGlobale(const TSefMatRot& r, const TSefVet6& v)
{
    // The indices of r are swapped: the transpose undoes the rotation because its rows are
    // orthonormal axes.
    TSefVet6 o{};
    for (std::size_t h = 0; h < 6; h += 3)
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j)
                o[h + i] += r[j][i] * v[h + j];
    return o;
}

TSefVet6 getGradoVincoliInterni(const TSefInput& in, int asta, bool inizio, const TSefTipParamRigFes& f)
{
    const TSefAsta& a = AstaVincoli(in, asta);
    const fem::Geometria g = fem::GeometriaAsta(in, a);
    const fem::Rigidezze r = fem::RigidezzeAsta(in, a, g, f);
    const double L = g.Lf;
    TSefVet6 o{};
    for (int k = 0; k < 6; ++k) {
        double v = inizio ? a.VincInt.Ini(k) : a.VincInt.Fin(k);
        // Bending is released at both ends but torsion at the far end alone, which already leaves
        // the member without torque.
        if (a.Truss && (k == 4 || k == 5 || (k == 3 && !inizio)))
            v = 0;
        double grado = 0;
        // The rigid mark holds under both readings of the value; 1.0 means fixed for factors only,
        // as a spring of 1 is merely soft. A spring that equals the reference stiffness after
        // cracking yields 0.5.
        if (v >= VincInternoMax || (a.VincIntFattori && v >= 1.0))
            grado = 1;
        else if (v <= 0)
            grado = 0;
        else if (a.VincIntFattori)
            grado = v;
        else
            grado = GradoDaRigidezzaVincolo(v * FattoreFessuratoVincolo(r.Fattori, k),
                                            getCoeffRig(r.EA, r.GJ, r.EIxy, r.EIxz, L, k));
        o[static_cast<std::size_t>(k)] = grado;
    }
    return o;
}

} // namespace corlin
