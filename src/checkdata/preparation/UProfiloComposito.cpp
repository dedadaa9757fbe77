#include "checkdata/preparation/UProfiloComposito.h"

#include <cmath>

#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/vantor/Controlli.h"

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

void CalcolaCaratteristicheProfiloComposito(const vantor2::TSezione& s, const vantor2::TMaterGenerico& mat,
                                            double& primo, float angolo, double& secondo, double& terzo,
                                            double& quarto)
{
    quarnet::TSezOmbrik o;
    const float gradi = angolo + s.Angolo;
    const auto p = quarnet::ConvertiProfInOmbrikIn(s.Nome);
    if (FormaTipologia(s.Forma) == TFormaTipologia::Profilato && s.D[7] != 0) {
        const double interasse = 10.0 * s.D[8];
        if (!(interasse > 0))
            throw vantor::EMovra("La tipologia \"" + s.Nome +
                                 "\" accoppia due profili senza indicare la distanza fra le anime");
        quarnet::PosProf_Composti(o, p, p, interasse);
    } else {
        o.P1 = p;
        o.TipoInput = 3;
    }
    o.Densita = 7850;
    quarnet::CalcolaOmbrik(o);
    // The package works in mm; the checks in cm.
    const double A = o.A / 100.0, It = o.It / 1.0e4, Iy = o.Iy / 1.0e4, Iz = o.Iz / 1.0e4;
    // A doubly symmetric profile (or a symmetric pair) has no product of
    // inertia about its own axes, so turning mixes only the two moments.
    const double t = static_cast<double>(gradi) * M_PI / 180.0;
    const double c2 = std::cos(t) * std::cos(t), s2 = std::sin(t) * std::sin(t);
    const double E = mat.E;
    primo = E * A;
    secondo = E * It;
    terzo = E * (Iy * c2 + Iz * s2);
    quarto = E * (Iy * s2 + Iz * c2);
}

} // namespace checkdata
