#include "platform/quarnet/Ombrik_variabili.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <vector>

#include "platform/vantor/CatalogoProfili.h"
#include "platform/vantor/Errori.h"

namespace quarnet {

namespace {

// Properties of one rolled I profile about its own centroid.
struct TProprieta {
    double A, Avz, Avy, Iy, Iz, Wply, Wplz, It, Iw;
};

TProprieta ProprietaProfilo(const TProfiloOmbrikIn& p)
{
    const double h = p.h, b = p.b, tw = p.tw, tf = p.tf, r = p.r;
    if (!(h > 0 && b > 0 && tw > 0 && tf > 0 && r >= 0) || 2 * tf >= h || tw + 2 * r >= b ||
        2 * (tf + r) >= h)
        throw vantor::EMovra("Profilo \"" + p.Nome + "\": dimensioni non valide per un profilo a I o H");
    const double pi = std::numbers::pi;
    const double hw = h - 2 * tf;
    // The four root fillets, each a square of side r less a quarter disc:
    // area, centroid distance ys from the face it stands on, own inertia.
    const double aq = pi * r * r / 4;
    const double yq = r - 4 * r / (3 * pi);
    const double iq0 = pi * std::pow(r, 4) / 16 - aq * std::pow(4 * r / (3 * pi), 2) + aq * yq * yq;
    const double a = r * r - aq;
    const double ys = a > 0 ? (r * r * r / 2 - aq * yq) / a : 0;
    const double ic = a > 0 ? (std::pow(r, 4) / 3 - iq0) - a * ys * ys : 0;
    const double dy = h / 2 - tf - ys;
    const double dz = tw / 2 + ys;

    TProprieta q{};
    q.A = 2 * b * tf + hw * tw + 4 * a;
    q.Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12 + 4 * (ic + a * dy * dy);
    q.Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12 + 4 * (ic + a * dz * dz);
    q.Wply = b * tf * (h - tf) + tw * hw * hw / 4 + 4 * a * dy;
    q.Wplz = tf * b * b / 2 + hw * tw * tw / 4 + 4 * a * dz;
    // Shear areas of a rolled section: load along the web, and along the flanges.
    q.Avz = std::max(q.A - 2 * b * tf + (tw + 2 * r) * tf, hw * tw);
    q.Avy = q.A - hw * tw;
    // Torsion constant with the fillet term of El Darwish and Johnston.
    const double a1 = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / (tf * tf) -
                      0.0725 * tw * tw / (tf * tf);
    const double d1 = (std::pow(tf + r, 2) + tw * (r + tw / 4)) / (2 * r + tf);
    q.It = 2.0 / 3.0 * b * tf * tf * tf + hw * tw * tw * tw / 3 + 2 * a1 * std::pow(d1, 4) - 0.42 * std::pow(tf, 4);
    q.Iw = q.Iz * (h - tf) * (h - tf) / 4;
    return q;
}

} // namespace

TProfiloOmbrikIn ConvertiProfInOmbrikIn(const std::string& nome)
{
    const auto tab = vantor::TabellaProfili(vantor::TFamigliaProfili::I);
    const auto* c = tab->Riga(nome);
    if (!c)
        throw vantor::EMovra("Il profilo \"" + nome + "\" non è nel catalogo dei profili a I e H");
    auto num = [&](const char* col) { return tab->Numero(*c, tab->ColonnaRichiesta(col)); };
    TProfiloOmbrikIn p;
    p.Nome = (*c)[0];
    p.h = num("h_mm"), p.b = num("b_mm"), p.tw = num("tw_mm");
    p.tf = num("tf_mm"), p.r = num("r_mm");
    return p;
}

void PosProf_Composti(TSezOmbrik& s, const TProfiloOmbrikIn& p1, const TProfiloOmbrikIn& p2, double interasse)
{
    if (!(p1 == p2) && (p1.h != p2.h || p1.b != p2.b || p1.tw != p2.tw || p1.tf != p2.tf || p1.r != p2.r))
        throw vantor::EMovra("Sezione composta: i due profili devono essere uguali");
    if (!(interasse >= p1.b))
        throw vantor::EMovra("Sezione composta: l'interasse dei profili è minore della loro larghezza");
    s.P1 = p1;
    s.P2 = p2;
    s.Interasse = interasse;
    s.TipoInput = 5;
}

void CalcolaOmbrik(TSezOmbrik& s)
{
    const TProprieta q = ProprietaProfilo(s.P1);
    if (s.TipoInput == 5) {
        // Two profiles with their webs in the y direction, centroids ±d/2 on z.
        const double d = s.Interasse;
        s.A = 2 * q.A, s.Avz = 2 * q.Avz, s.Avy = 2 * q.Avy;
        s.Iy = 2 * q.Iy;
        s.Iz = 2 * (q.Iz + q.A * d * d / 4);
        s.Wely = s.Iy / (s.P1.h / 2);
        s.Welz = s.Iz / (d / 2 + s.P1.b / 2);
        s.Wply = 2 * q.Wply;
        s.Wplz = q.A * d;
        s.It = 2 * q.It, s.Iw = 2 * q.Iw;
    } else {
        s.A = q.A, s.Avz = q.Avz, s.Avy = q.Avy, s.Iy = q.Iy, s.Iz = q.Iz;
        s.Wely = q.Iy / (s.P1.h / 2);
        s.Welz = q.Iz / (s.P1.b / 2);
        s.Wply = q.Wply, s.Wplz = q.Wplz, s.It = q.It, s.Iw = q.Iw;
    }
    s.iy = std::sqrt(s.Iy / s.A);
    s.iz = std::sqrt(s.Iz / s.A);
    s.PesoLineare = s.A * 1e-6 * s.Densita;
    s.Calcolata = true;
}

} // namespace quarnet
