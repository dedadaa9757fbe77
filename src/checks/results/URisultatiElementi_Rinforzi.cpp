// What a strengthened member's shear ends lay, read from the strengthening
// types of the model, for the rows of the span and column windows.
#include <algorithm>
#include <cmath>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "platform/nubrel/Inputmovra.h"

namespace checks {

namespace {

void AggiungiTipoRis(const nubrel::TInputMovra& m, int32_t id, TRinforziRisultati& r)
{
    if (id < 1 || id > m.GestioneFrp.Conta() || r.Tipi.count(id))
        return;
    const auto rec = m.GestioneFrp.GetFrp(id);
    checkdata::TRinforzoAsta ra;
    std::copy_n(rec.Byte.data(), std::min(ra.B.size(), nubrel::TRecordFrp::Dimensione), ra.B.begin());
    r.Tipi.emplace(id, ra);
}

// The strengthening types named by the three shear blocks of a span or a
// column (`TTaglio` the block's layout).
template <class TTaglio, class TElemento>
TRinforziRisultati RinforziTaglioModello(const nubrel::TInputMovra& m, const TElemento& c)
{
    TRinforziRisultati r;
    for (int ls = 0; ls < 3; ++ls) {
        const auto tg = c.Mat_CA.Taglio(ls);
        AggiungiTipoRis(m, tg.template Get<int32_t>(TTaglio::Frp_Id), r);
        AggiungiTipoRis(m, tg.template Get<int32_t>(TTaglio::Cam_Id), r);
    }
    return r;
}

} // namespace

TRinforziRisultati RinforziTaglioCampataModello(const nubrel::TInputMovra& m, const checkdata::TCampata& c)
{
    return RinforziTaglioModello<checkdata::TCampataTaglioSLU>(m, c);
}

TRinforziRisultati RinforziTaglioColonnaModello(const nubrel::TInputMovra& m, const checkdata::TColonna& c)
{
    return RinforziTaglioModello<checkdata::TColonnaTaglioSLU>(m, c);
}

std::optional<TStratiRinforzoTaglio> StratiRinforzoTaglio(const checkdata::TRinforzoAsta& r, bool colonna, bool cam,
                                                          bool camicia, int estremo, int32_t rif)
{
    // The zones each check reads (offsets in the type's record): a span's
    // FRP start 8, end 130, whole span 252, its straps 17, 365, 713; a
    // column's FRP or jacket head 8, foot 130, whole column 252, its
    // straps 8, 247, 486.
    std::size_t z = 0;
    if (colonna) {
        const std::size_t piede = cam ? 247 : 130, intera = cam ? 486 : 252;
        z = r.Disposizione() != 0 ? intera : estremo == 0 ? 8 : piede;
    } else if (cam) {
        if (r.B[12] != 0)
            z = 713;
        else if (estremo == 1)
            z = rif == 0 ? 17 : rif == 1 ? 365 : 713;
        else
            z = estremo == 0 ? 17 : 365;
    } else {
        if (r.B[252] != 0)
            z = 252;
        else if (estremo == 1)
            z = rif != 0 ? 130 : 8;
        else
            z = estremo == 0 ? 8 : 130;
    }
    if (r.B[z] == 0)
        return std::nullopt;
    TStratiRinforzoTaglio s;
    // A strap's windings count from one, as its check takes them.
    s.Strati = cam ? std::max(1, int(r.B[z + 13])) : int(r.B[z + 13]);
    s.Spessore = r.Singolo(z + 14);
    s.Fasce = cam || camicia || r.Fasciato() != 0;
    s.Larghezza = r.Singolo(z + 9);
    s.NumFasce = r.Intero(z + 5);
    if (cam && !colonna && r.B[12] != 0) {
        // Zoned straps: the start and end zones' extents (percent of the
        // span, 0 where a zone is not laid); the rest of the span between
        // them is the middle zone's.
        const auto estensione = [&](std::size_t zona) {
            const float e = r.B[zona] != 0 ? r.Singolo(zona + 1) : 0.0f;
            return std::isfinite(e) && e > 0 ? std::min<double>(e, 100.0) : 0.0;
        };
        const double inizio = estensione(17), fine = estensione(365);
        const double mezzo = std::max(0.0, 100.0 - inizio - fine);
        if (estremo == 0)
            s.QuotaZona = inizio > 0 ? inizio : mezzo;
        else if (estremo == 2)
            s.QuotaZona = fine > 0 ? fine : mezzo;
        else
            s.QuotaZona = rif == 0 && inizio > 0 ? inizio : rif == 1 && fine > 0 ? fine : mezzo;
    }
    return s;
}

} // namespace checks
