// The shear of column ends strengthened in steel (a jacket of angles and
// battens, steel straps) as the check run writes it into the column's
// shear block.
#include "checks/UPilastriRinforzati.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checkdata/USezioniRinforzate.h"
#include "checks/UCheck_Struttura.h"
#include "checks/UTaglioEsistenti.h"
#include "checks/UVerificaColonnaCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Materiali.h"

namespace checks {

namespace {

void ScriviFloatTagAcc(uint8_t* p, std::size_t off, double v)
{
    const float f = static_cast<float>(v);
    std::memcpy(p + off, &f, sizeof f);
}

// One direction: the section `bw` wide with `hd` along the shear.
TTaglioAcciaioDirezione DirezioneTagAcc(const TTaglioAcciaioColonnaIn& in, double bw, double hd, int bracci,
                                        double VEd)
{
    TTaglioAcciaioDirezione r;
    const double z = 0.9 * (hd - in.c);
    if (!(z > 0) || !(bw > 0))
        return r;
    const double Asw = bracci * std::numbers::pi * in.DiamStaffe * in.DiamStaffe / 400; // cm²
    // Per unit cot θ: the steel's truss and the strut's top.
    const double aw = in.PassoStaffe > 0 ? z * Asw / in.PassoStaffe * in.fyw : 0.0;
    const double as = in.Passo > 0 ? in.kj * z * in.Aj / in.Passo * in.fj : 0.0;
    const double alfaC = CoefficienteAlfaC(in.N, in.b * in.h, in.fcd);
    const double bm = z * bw * alfaC * 0.5 * in.fcd;
    const double lo = std::max(0.1, in.CotMin), hi = std::max(lo, in.CotMax);
    // The steel grows with cot θ, the strut falls past 1: they fail together
    // where 1 + cot²θ = bm/(aw + as).
    double cot = hi;
    if (aw + as > 0)
        cot = bm / (aw + as) > 1 ? std::sqrt(bm / (aw + as) - 1) : lo;
    cot = std::clamp(cot, lo, hi);
    r.CotTheta = cot;
    r.Vw = aw * cot;
    r.Vs = as * cot;
    r.Vmax = bm * cot / (1 + cot * cot);
    r.VRd = std::min(r.Vmax, r.Vw + r.Vs);
    if (vantor::Matematica::confrS(VEd, 0, 2) == 0) {
        r.Rapporto = RapportoTaglioSenzaDomanda;
        return r;
    }
    r.Rapporto = std::abs(r.VRd / VEd);
    if (vantor::Matematica::confrS(r.Rapporto, 1, 2) >= 0)
        r.Codice = EsitoTaglioRinforzoOk;
    else
        r.Codice = r.Vmax <= r.Vw + r.Vs ? EsitoTaglioRinforzoPuntone : EsitoTaglioRinforzoArmature;
    return r;
}

struct TZonaTagAcc {
    bool Presente = false;
    double Estensione = 0, Larghezza = 0, Spessore = 0;
    int Numero = 0, Strati = 1;
};

TZonaTagAcc LeggiZonaTagAcc(const checkdata::TRinforzoAsta& r, std::size_t z)
{
    TZonaTagAcc v;
    v.Presente = r.B[z] != 0;
    v.Estensione = r.Singolo(z + 1);
    v.Numero = std::max(0, int(r.Intero(z + 5)));
    v.Larghezza = r.Singolo(z + 9);
    v.Strati = std::max(1, int(r.B[z + 13]));
    v.Spessore = r.Singolo(z + 14);
    return v;
}

} // namespace

double TaglioCalastrelliCamicia(double d, int n, double w, double t, double lunghezza, double fy, double cotTheta)
{
    if (n < 1 || !(lunghezza > 0) || !(d > 0))
        return 0;
    const double passo = lunghezza / n;
    return 0.5 * 0.9 * d * (2 * w * t / 10) / passo * fy * cotTheta;
}

TTaglioAcciaioColonnaOut VerificaTaglioAcciaioColonna(const TTaglioAcciaioColonnaIn& in)
{
    TTaglioAcciaioColonnaOut o;
    o.Y = DirezioneTagAcc(in, in.b, in.h, in.BracciY, in.VEdY);
    o.Z = DirezioneTagAcc(in, in.h, in.b, in.BracciZ, in.VEdZ);
    return o;
}

bool SalvaTaglioAcciaioColonnaCA(const checkdata::TRinforzoAsta& r, double fy, double fu, double B, double H,
                                 double copriferro, const TDatiColonnaCA& in, const TEsitoColonnaCA& out, uint8_t* t)
{
    using T = checkdata::TColonnaTaglioSLU;
    const uint8_t classe = r.B[1454]; // 0 FRP, 1 steel jacket, 2 steel straps
    const bool camicia = classe == 1 && r.Tipo() == 2;
    const bool nastri = classe == 2 && r.Tipo() == 6;
    if ((!camicia && !nastri) || !(B > 0) || !(H > 0) || (camicia && !(fy > 0)) || out.NumBlocchi < 1 || !(in.Luce > 0))
        return false;
    // Zones: the jacket's head 8, foot 130, whole column 252; the straps'
    // head 8, foot 247, whole column 486.
    const std::size_t zTesta = 8, zPiede = camicia ? 130 : 247, zIntera = camicia ? 252 : 486;
    const bool intera = r.Disposizione() != 0;
    // The straps' steel as its design strength: the smaller of fu/1.25 and
    // fy/1.05 (EN 1993-1-1 6.1); the jacket's battens at fy/1.05.
    const double fj = nastri && fu > 0 ? std::min(fu / 1.25, fy / 1.05) : std::max(0.0, fy) / 1.05;
    bool scritto = false;
    for (int estremo = 0; estremo < 2; ++estremo) {
        const std::size_t rec = camicia ? (estremo == 0 ? T::Frp_Testa : T::Frp_Piede)
                                        : (estremo == 0 ? T::Cam_Testa : T::Cam_Piede);
        std::memset(t + rec, 0, camicia ? 39 : 55);
        const std::size_t zo = intera ? zIntera : estremo == 0 ? zTesta : zPiede;
        const TZonaTagAcc z = LeggiZonaTagAcc(r, zo);
        if (!z.Presente || !(z.Spessore > 0))
            continue;
        const double estensione = intera && !(z.Estensione > 0) ? 100.0 : z.Estensione;
        const double lunghezza = in.Luce * estensione / 100.0;
        if (z.Numero < 1 || !(z.Larghezza > 0) || !(lunghezza > 0))
            continue;
        TTaglioAcciaioColonnaIn f;
        // Two legs of each batten or strap (its windings one over the
        // other), at the pitch of the zone, half effective (EN 1998-3
        // A.4.2.2): separate straps, as their confinement takes them.
        f.Aj = 2 * z.Larghezza * z.Strati * z.Spessore / 10;
        f.Passo = lunghezza / z.Numero;
        f.kj = 0.5;
        f.fj = fj;
        // A strap zone may carry its own steel, as its confinement takes
        // it: min(k ftk/125, fyk/1.05), k in per cent.
        if (nastri && r.Singolo(zo + 23) > 0)
            f.fj = std::min(r.B[zo + 18] * double(r.Singolo(zo + 19)) / 125.0, r.Singolo(zo + 23) / 1.05);
        if (!(f.fj > 0))
            continue;
        const auto& bl = out.Blocchi[static_cast<std::size_t>(estremo == 0 ? 0 : out.NumBlocchi - 1)];
        f.b = B, f.h = H, f.c = copriferro;
        f.fcd = in.Materiali.fcd;
        f.N = -bl.NMin;
        f.DiamStaffe = bl.Diam;
        f.PassoStaffe = bl.Passo / 10.0; // mm → cm
        f.fyw = in.fywd > 0 ? in.fywd : in.Materiali.fyd;
        f.BracciY = in.BracciV1, f.BracciZ = in.BracciV2;
        f.CotMin = std::max(1.0f, in.Staffe.CotTetaMin);
        f.CotMax = in.Staffe.CotTetaMax;
        f.VEdY = bl.VEd1, f.VEdZ = bl.VEd2;
        const auto o = VerificaTaglioAcciaioColonna(f);
        uint8_t* p = t + rec;
        p[0] = 1;
        const int32_t e = estremo;
        std::memcpy(p + 1, &e, 4);
        if (camicia) {
            using F = checkdata::TAstaTaglio_Frp;
            const double v[8] = {o.Y.Vs, o.Y.VRd, 0, o.Y.Rapporto, o.Z.Vs, o.Z.VRd, 0, o.Z.Rapporto};
            for (std::size_t k = 0; k < 8; ++k)
                ScriviFloatTagAcc(p, F::VrdfY + 4 * k, v[k]);
            p[F::codeY] = o.Y.Codice;
            p[F::codeZ] = o.Z.Codice;
        } else {
            using C = checkdata::TAstaTaglio_Cam;
            const double v[12] = {o.Y.Vw, o.Y.Vs, o.Y.Vmax, o.Y.VRd, o.Y.CotTheta, o.Y.Rapporto,
                                  o.Z.Vw, o.Z.Vs, o.Z.Vmax, o.Z.VRd, o.Z.CotTheta, o.Z.Rapporto};
            for (std::size_t k = 0; k < 12; ++k)
                ScriviFloatTagAcc(p, C::VrdSw_Y + 4 * k, v[k]);
            p[C::codeY] = o.Y.Codice;
            p[C::codeZ] = o.Z.Codice;
        }
        scritto = true;
    }
    return scritto;
}

bool SalvaTaglioAcciaioColonnaModello(const nubrel::TInputMovra& m, const checkdata::TColonna& c,
                                      const vantor2::TSezione& sez, double copriferro, const TDatiColonnaCA& in,
                                      const TEsitoColonnaCA& out, uint8_t* t)
{
    const int32_t id = IdRinforzoPrimaAstaColonna(m, c, sez);
    if (id < 1)
        return false;
    const auto rec = m.GestioneFrp.GetFrp(id);
    const int nf = rec.Materiale();
    if ((rec.Classe() != 1 && rec.Classe() != 2) || nf < 1 || nf > vantor2::NumMaterialiPerTipo)
        return false;
    const auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, nf);
    checkdata::TRinforzoAsta ra;
    std::copy_n(rec.Byte.data(), std::min(ra.B.size(), nubrel::TRecordFrp::Dimensione), ra.B.begin());
    if (!SalvaTaglioAcciaioColonnaCA(ra, acc.fk, acc.fk2, sez.D[1], sez.D[2], copriferro, in, out, t))
        return false;
    // The record the results belong to, and its kind: the chapters tell a
    // jacket from an FRP wrap by it.
    using T = checkdata::TColonnaTaglioSLU;
    if (rec.Classe() == 1) {
        std::memcpy(t + T::Frp_Id, &id, 4);
        t[T::Frp_Mater] = 1;
    } else {
        std::memcpy(t + T::Cam_Id, &id, 4);
    }
    return true;
}

} // namespace checks
