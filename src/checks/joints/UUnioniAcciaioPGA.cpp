#include "checks/joints/UUnioniAcciaioPGA.h"

#include <mutex>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"

namespace checks {

namespace {

std::mutex& MutexVerificatore()
{
    static std::mutex m;
    return m;
}

TVerificatoreUnioniAcciaioPGA& Verificatore()
{
    static TVerificatoreUnioniAcciaioPGA v;
    return v;
}

checkdata::TNodoConfinato& BloccoUnioni(checkdata::TNodoStru& n, corlin::TTipoVerifica tipo)
{
    return tipo == corlin::TV_SLC ? n.Confinamento_Slc : tipo == corlin::TV_SLD ? n.Confinamento_Sld
                                                                               : n.Confinamento_Slu;
}

} // namespace

bool TEsitoUnioniNodoPGA::Calcolata() const
{
    if (!Presenti || Unioni.empty())
        return false;
    for (const auto& u : Unioni)
        if (!u.Calcolata || !std::isfinite(u.Rapporto))
            return false;
    return true;
}

double TEsitoUnioniNodoPGA::Rapporto() const
{
    if (!Calcolata())
        return std::numeric_limits<double>::quiet_NaN();
    double r = 0;
    for (const auto& u : Unioni)
        r = std::max(r, u.Rapporto);
    return r;
}

const TUnioneNodoPGA* TEsitoUnioniNodoPGA::Governante() const
{
    const TUnioneNodoPGA* g = nullptr;
    for (const auto& u : Unioni) {
        if (!u.Calcolata || !std::isfinite(u.Rapporto))
            return &u;
        if (!g || u.Rapporto > g->Rapporto)
            g = &u;
    }
    return g;
}

void ImpostaVerificatoreUnioniAcciaioPGA(TVerificatoreUnioniAcciaioPGA v)
{
    std::lock_guard<std::mutex> lk(MutexVerificatore());
    Verificatore() = std::move(v);
}

namespace {
TUnioniAcciaioFuoriDaiNodi& FuoriDaiNodi()
{
    static TUnioniAcciaioFuoriDaiNodi f;
    return f;
}
} // namespace

void ImpostaUnioniAcciaioFuoriDaiNodi(TUnioniAcciaioFuoriDaiNodi f)
{
    std::lock_guard<std::mutex> lk(MutexVerificatore());
    FuoriDaiNodi() = std::move(f);
}

const TUnioniAcciaioFuoriDaiNodi& UnioniAcciaioFuoriDaiNodiPGA() { return FuoriDaiNodi(); }

const TVerificatoreUnioniAcciaioPGA& VerificatoreUnioniAcciaioPGA()
{
    // Set once at start-up (or by a test before its run), read by the
    // node checkers' workers afterwards.
    return Verificatore();
}

void ScriviBloccoUnioniAcciaio(checkdata::TNodoConfinato& b, const TEsitoUnioniNodoPGA& e, double lamda)
{
    b = checkdata::TNodoConfinato{};
    b.Eseguita = true;
    b.CoeffSic_X = static_cast<float>(e.Rapporto());
    b.CoeffSic_Y = static_cast<float>(lamda);
    const TUnioneNodoPGA* g = e.Governante();
    b.CodErr = static_cast<uint8_t>(g ? std::clamp(g->Tipo, 0, 255) : 0);
    b.NumPilColl = static_cast<int32_t>(e.Unioni.size());
}

bool RegistraUnioniAcciaioNodo(checkdata::TNodoStru& n, corlin::TTipoVerifica tipo, const TEsitoUnioniNodoPGA& e,
                               double lamda, bool passoPGA, const std::function<double(double)>& pga)
{
    if (!e.Presenti || e.Unioni.empty())
        throw ENonVerificabile("nodo in acciaio senza unioni di forza salvate: unioni non verificate");
    if (!e.Calcolata()) {
        const TUnioneNodoPGA* g = e.Governante();
        throw ENonVerificabile("unione " + (g ? g->Descrizione : std::string()) + " non calcolata" +
                               (g && !g->Motivo.empty() ? " (" + g->Motivo + ")" : std::string()));
    }
    ScriviBloccoUnioniAcciaio(BloccoUnioni(n, tipo), e, lamda);
    const bool ok = e.Rapporto() <= 1 + 1e-12;
    if (!ok && passoPGA) {
        // No chord to interpolate on (the first step, or a ratio missing):
        // the capacity is that of the action away, on the safe side.
        const double l = std::isfinite(e.LamdaCapacita) ? std::max(0.0, e.LamdaCapacita) : 0.0;
        checkdata::TPGALamda& c = tipo == corlin::TV_SLC   ? n.PGALamda_Slc
                                  : tipo == corlin::TV_SLD ? n.PGALamda_SldRes
                                                           : n.PGALamda_slv;
        checkdata::TPGALamda copia = c;
        // Index 4: the joints.
        checkdata::AggiornaPGALamda({}, static_cast<uint8_t>(tipo), 1u << 4, pga ? pga(l) : l, copia);
        c = copia;
    }
    n.EsitoVerifica = ok ? checkdata::EV_OK : checkdata::EV_KO;
    return ok;
}

} // namespace checks
