// The outline of a designed end plate on a concrete column's face: the
// side view of the column's stub, the plate against its face, the beam's
// end welded to the plate and the anchors' axes into the concrete, and the
// front view of the plate with the face's edges, the beam's outline and
// the four anchors, on an A4 sheet at 1:5 (smaller when it does not fit)
// with its title box.
#include <algorithm>
#include <cmath>
#include <vector>

#include "modules/udf/designers/UDF_PennaFoglio.h"
#include "modules/udf/designers/UDF_Progettisti.h"
#include "platform/vantor/Impaginato.h"

namespace udf::progettisti {

std::vector<std::filesystem::path> DisegnaFlangiaCA(const std::filesystem::path& nome, const TDatiFlangiaCA& d,
                                                    const TFlangiaCA& p)
{
    if (!p.Progettato)
        return {};
    const TBullone b = Bullone(p.Diametro, d.Tirafondi == TTipoTirafondi::Uncinato ? "8.8" : d.Classe);
    const auto& tr = d.Trave;
    vantor::TImpaginato imp;
    ApriFoglioUnione(imp, nome, 5,
                     (d.Innesto > 0       ? "Innesto su colonna c.a. "
                      : d.Contropiastra ? "Doppia flangia c.a. "
                                        : "Flangia su colonna c.a. ") +
                         tr.Nome,
                     {{"PROFILO", 1, 0.35f}, {"CALCESTRUZZO", 8, 0.25f}, {"PIASTRE", 7, 0.5f}, {"BULLONI", 3, 0.25f},
                      {"SALDATURE", 4, 0.25f}, {"TESTI", 7, 0.18f}});
    // Real mm; texts 12.5 high are 2.5 mm of paper at 1:5.
    const double m = 120, h = 12.5, t = p.Spessore;
    // The column's stub drawn to its depth, at most 400; the concrete
    // beyond the plate along the column, at most 150 each way; the beam
    // 300 long; the anchors their embedment, else ten diameters.
    const double hc = std::min(d.hSupporto, 400.0);
    const double sopra = std::clamp(d.Sopra, p.u, p.u + 150), sotto = std::clamp(d.Sotto, p.u, p.u + 150);
    const double ancora = std::min(hc - 20, d.hef > 0 ? d.hef : 10.0 * p.Diametro);
    const double tronco = 300;
    const double xFronte = hc + 2 * t + tronco + 250;
    const double larghezza = std::max(d.Bs, p.bp);
    const double X = xFronte + larghezza, H = sotto + tr.h + sopra + 150 + (d.Innesto > 0 ? 60 : 0);
    imp.IngombroDisegno(X + 2 * m, H + 2 * m);
    const TPennaFoglio penna(imp, m, h);
    // Side view: the beam's lower flange face at y0.
    const double y0 = sotto + (d.Innesto > 0 ? 60 : 0), yTop = y0 + tr.h, xf = hc;
    penna.Rettangolo(0, y0 - sotto, hc, yTop + sopra, "CALCESTRUZZO");
    // The counter-plate against the face, the beam's plate on it.
    const double tc = d.Contropiastra ? t : 0;
    if (d.Contropiastra)
        penna.Rettangolo(xf, y0 - p.u, xf + tc, yTop + p.u, "PIASTRE");
    penna.Rettangolo(xf + tc, y0 - p.u, xf + tc + t, yTop + p.u, "PIASTRE");
    const double xb0 = xf + tc + t, xb1 = xb0 + tronco;
    penna.Rettangolo(xb0, y0, xb1, yTop, "PROFILO");
    for (const double y : {y0 + tr.tf, yTop - tr.tf})
        penna.Linea(xb0, y, xb1, y, "PROFILO");
    // The fillets' legs on the plate beside each flange's faces.
    for (const double y : {y0 - p.af * std::sqrt(2.0), y0 + tr.tf + p.af * std::sqrt(2.0),
                           yTop - tr.tf - p.af * std::sqrt(2.0), yTop + p.af * std::sqrt(2.0)})
        penna.Linea(xb0, y, xb0 + p.af * std::sqrt(2.0), y, "SALDATURE");
    const double riga1 = y0 + tr.tf + p.s, riga2 = yTop - tr.tf - p.s;
    for (const double y : {riga1, riga2})
        penna.Linea(xf - ancora, y, xb0 + 20, y, "BULLONI");
    penna.Testo(MmFoglio(p.p), xf - ancora - 40, (riga1 + riga2) / 2, 90);
    penna.Testo((d.Contropiastra ? "Flangia e contropiastra " : "Flangia ") + MmFoglio(p.bp) + " x " +
                    MmFoglio(p.hp) + " x " + MmFoglio(t) + " mm",
                xb0 + tronco / 2, yTop + sopra + 40);
    penna.Testo("saldature: ali a " + MmFoglio(p.af) + ", anima a " + MmFoglio(p.aw) + " mm", xb0 + tronco / 2,
                yTop + sopra + 80);
    // A stub: its length, the splice to the beam on a sheet of its own.
    if (d.Innesto > 0)
        penna.Testo("innesto lungo " + MmFoglio(d.Innesto) + " mm, coprigiunti nel foglio dell'innesto",
                    xb0 + tronco / 2, y0 - p.u - 40);
    // Front view: the face's edges, the plate, the beam's outline, the anchors.
    const double xc = xFronte + larghezza / 2;
    for (const double lato : {-1.0, 1.0})
        penna.Linea(xc + lato * d.Bs / 2, y0 - sotto, xc + lato * d.Bs / 2, yTop + sopra, "CALCESTRUZZO");
    penna.Rettangolo(xc - p.bp / 2, y0 - p.u, xc + p.bp / 2, yTop + p.u, "PIASTRE");
    const std::vector<vantor::TPointS> doppioT{
        penna.P(xc - tr.b / 2, y0),           penna.P(xc + tr.b / 2, y0),           penna.P(xc + tr.b / 2, y0 + tr.tf),
        penna.P(xc + tr.tw / 2, y0 + tr.tf),  penna.P(xc + tr.tw / 2, yTop - tr.tf), penna.P(xc + tr.b / 2, yTop - tr.tf),
        penna.P(xc + tr.b / 2, yTop),         penna.P(xc - tr.b / 2, yTop),         penna.P(xc - tr.b / 2, yTop - tr.tf),
        penna.P(xc - tr.tw / 2, yTop - tr.tf), penna.P(xc - tr.tw / 2, y0 + tr.tf), penna.P(xc - tr.b / 2, y0 + tr.tf)};
    imp.PolyS(doppioT, static_cast<int>(doppioT.size()), 1, "PROFILO", 0);
    for (const double lato : {-1.0, 1.0})
        for (const double y : {riga1, riga2}) {
            const auto q = penna.P(xc + lato * p.w / 2, y);
            imp.CerchioS(q.X, q.Y, static_cast<float>(b.d0 / 2), "BULLONI");
        }
    penna.Testo(MmFoglio(p.bp), xc, y0 - p.u - 30);
    penna.Testo(MmFoglio(p.w), xc, yTop + p.u + 20);
    penna.Testo(MmFoglio(p.hp), xc - larghezza / 2 - 30, (y0 + yTop) / 2, 90);
    penna.Testo("Tirafondi 4 " + AcciaioTirafondi(d.Tirafondi, p.Diametro, d.Classe).Descrizione, xc,
                yTop + sopra + 40);
    imp.Chiudi();
    return imp.FileScritti();
}

} // namespace udf::progettisti
