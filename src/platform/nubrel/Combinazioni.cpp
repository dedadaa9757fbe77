// Load combinations of the model under the design codes: partial factors of
// NTC 2018 and NTC 2008 table 2.6.I, EN 1990 tables A1.2(B) and A1.2(C), the
// 1996 code for the older ones; ψ factors of the storey's use (table 2.5.I)
// and of wind and snow; the seismic combination of NTC §2.5.3 (2.5.5) and
// §7.3.5 with the secondary directions at 30 %.
#include <algorithm>
#include <string>

#include "platform/nubrel/Datigen.h"
#include "platform/vantor/Errori.h"

namespace nubrel {

namespace {

using vantor::TNormativa;

enum class Ruolo { Nessuno, G1, G2, Q, QUtente, Vento, Neve, Unitario, Ex, Ey, Ez, Tx, Ty, SpintaDinX, SpintaDinY };

struct TPsi {
    float p0 = 0, p1 = 0, p2 = 0;
};

struct TTermine {
    float v = 0;
    TCodiciCombinazione cod;
};

bool CodiceNTC(TNormativa n) { return n == TNormativa::DM2008 || n == TNormativa::DM2018; }

// Roles of the load conditions in the order of GetAzioniValide.
std::vector<Ruolo> Ruoli(const TDatiGen& d)
{
    std::vector<Ruolo> r;
    int utente = 0;
    for (int k : d.GetAzioniValide()) {
        switch (k) {
        case 1: r.push_back(Ruolo::G1); break;
        case 2: r.push_back(Ruolo::Q); break;
        case 14: r.push_back(Ruolo::G2); break;
        case 4: r.push_back(Ruolo::Ex); break;
        case 5: r.push_back(Ruolo::Ey); break;
        case 7: r.push_back(Ruolo::Tx); break;
        case 8: r.push_back(Ruolo::Ty); break;
        case 6: r.push_back(Ruolo::Ez); break;
        case 9: {
            ++utente;
            switch (d.StrutturaDatiGenerali.Azioni.Tipi[utente]) {
            case 1: case 8: r.push_back(Ruolo::G1); break;
            case 2: r.push_back(Ruolo::QUtente); break;
            case 3: r.push_back(Ruolo::G2); break;
            case 4: r.push_back(Ruolo::Vento); break;
            case 5: r.push_back(Ruolo::Neve); break;
            case 6: case 7: r.push_back(Ruolo::Unitario); break;
            case 9: r.push_back(Ruolo::SpintaDinX); break;
            case 10: r.push_back(Ruolo::SpintaDinY); break;
            default: r.push_back(Ruolo::Nessuno); break;
            }
            break;
        }
        default: r.push_back(Ruolo::Nessuno); break;
        }
    }
    if (r.size() > static_cast<std::size_t>(MaxAzioniComb))
        throw vantor::EMovra("Il modello ha più di 60 condizioni di carico");
    return r;
}

bool Variabile(Ruolo r) { return r == Ruolo::Q || r == Ruolo::QUtente || r == Ruolo::Vento || r == Ruolo::Neve; }
bool ESismica(Ruolo r)
{
    return r == Ruolo::Ex || r == Ruolo::Ey || r == Ruolo::Ez || r == Ruolo::Tx || r == Ruolo::Ty || r == Ruolo::SpintaDinX ||
           r == Ruolo::SpintaDinY;
}

class TGeneratore {
public:
    TGeneratore(const TDatiGen& d, int piano, const TOpzioniCombSismiche& o) : d_(d), o_(o), ruoli_(Ruoli(d))
    {
        const auto& u = d.StrutturaDatiGenerali.DestinazioniUso[piano];
        psiQ_ = {u.Psi0, u.Psi1, u.Psi2};
        // Snow above 1000 m is a long-lasting load (table 2.5.I).
        psiNeve_ = d.StrutturaDatiGenerali.Sito.Altitudine > 1000 ? TPsi{0.7f, 0.5f, 0.2f} : TPsi{0.5f, 0.2f, 0.0f};
        sismico_ = !d.escludiCalcoloSismico();
        ntc_ = CodiceNTC(d.StrutturaDatiGenerali.Codici.Normativa);
        gammaI_ = static_cast<float>(d.getCoeffProt());
    }

    int NumSismiche() const { return sismico_ ? 2 + (o_.SismaZ ? 1 : 0) : 0; }
    int NumFisse(int tipo) const
    {
        switch (tipo) {
        case 0: return NumCombFondamentali + NumSismiche();
        case 1: case 8: case 9: return NumSismiche();
        case 2: case 3: return 4;
        case 4: return 1;
        case 5: return 1 + NumSismiche();
        default: return 0;
        }
    }
    int NumAzioni() const { return static_cast<int>(ruoli_.size()); }

    TTermine Valore(int tipo, int gruppo, int azione, int comb) const
    {
        if (azione < 1 || azione > NumAzioni() || comb < 1 || comb > NumFisse(tipo))
            return {0, {0, 1}};
        const Ruolo r = ruoli_[static_cast<std::size_t>(azione - 1)];
        if (r == Ruolo::Nessuno)
            return {0, {0, 1}};
        const TCoeffParziali cp = d_.getCoeffParziali(tipo, gruppo);
        switch (tipo) {
        case 0:
            return comb <= NumCombFondamentali ? Fondamentale(r, comb, cp) : CombSismica(r, comb - NumCombFondamentali, cp);
        case 1: case 8: case 9:
            return CombSismica(r, comb, cp);
        case 2: case 3: case 4:
            return Esercizio(tipo, r, comb);
        case 5:
            if (comb == 1)
                return ESismica(r) ? TTermine{0, {0, 1}} : TTermine{1, {0, 2}};
            return CombSismica(r, comb - 1, cp);
        default:
            return {0, {0, 1}};
        }
    }

private:
    TPsi Psi(Ruolo r) const
    {
        switch (r) {
        case Ruolo::Q: case Ruolo::QUtente: return psiQ_;
        case Ruolo::Vento: return {0.6f, 0.2f, 0.0f};
        case Ruolo::Neve: return psiNeve_;
        default: return {};
        }
    }
    // Leading action of fixed combination 1..4 of the fundamental and
    // serviceability sets; 5 has none.
    static Ruolo Principale(int comb)
    {
        switch (comb) {
        case 1: return Ruolo::Q;
        case 2: return Ruolo::Vento;
        case 3: return Ruolo::Neve;
        case 4: return Ruolo::QUtente;
        default: return Ruolo::Nessuno;
        }
    }
    TTermine Fondamentale(Ruolo r, int comb, const TCoeffParziali& cp) const
    {
        switch (r) {
        case Ruolo::G1: return {cp.G1ns, {0, 3}};
        case Ruolo::G2: return {cp.G2ns, {0, 16}};
        case Ruolo::Unitario: return {1, {0, 2}};
        default: break;
        }
        if (!Variabile(r) || comb == NumCombFondamentali)
            return {0, {0, 1}};
        if (r == Principale(comb))
            return {cp.Qns, {0, 4}};
        return {cp.Qns * Psi(r).p0, {0, 4, 11}};
    }
    TTermine Esercizio(int tipo, Ruolo r, int comb) const
    {
        if (r == Ruolo::G1 || r == Ruolo::G2 || r == Ruolo::Unitario)
            return {1, {0, 2}};
        if (!Variabile(r))
            return {0, {0, 1}};
        const TPsi p = Psi(r);
        const bool principale = tipo != 4 && r == Principale(comb);
        if (tipo == 2)
            return principale ? TTermine{1, {0, 2}} : TTermine{p.p0, {0, 11}};
        if (tipo == 3)
            return principale ? TTermine{p.p1, {0, 12}} : TTermine{p.p2, {0, 13}};
        return {p.p2, {0, 13}};
    }
    // Seismic combination m: 1 led by X, 2 by Y, 3 by the vertical component.
    TTermine CombSismica(Ruolo r, int m, const TCoeffParziali& cp) const
    {
        switch (r) {
        case Ruolo::G1: return {cp.G1s, {0, 5}};
        case Ruolo::G2: return {cp.G2s, {0, 17}};
        case Ruolo::Unitario: return {1, {0, 2}};
        case Ruolo::Q: case Ruolo::QUtente: case Ruolo::Vento: case Ruolo::Neve:
            return {cp.Qs * Psi(r).p2, {0, 6, 13}};
        default: break;
        }
        // The codes of the NTC fold the importance into the hazard; the
        // others scale the action by γI.
        const float kE = cp.E * (ntc_ ? 1.0f : gammaI_);
        const TCodiciCombinazione principale = ntc_ ? TCodiciCombinazione{0, 2} : TCodiciCombinazione{0, 7};
        const TCodiciCombinazione secondaria = ntc_ ? TCodiciCombinazione{0, 14} : TCodiciCombinazione{0, 7, 14};
        int dir = 0; // 1 X, 2 Y, 3 Z
        bool torsione = false;
        switch (r) {
        case Ruolo::Ex: case Ruolo::SpintaDinX: dir = 1; break;
        case Ruolo::Ey: case Ruolo::SpintaDinY: dir = 2; break;
        case Ruolo::Ez: dir = 3; break;
        case Ruolo::Tx: dir = 1; torsione = true; break;
        case Ruolo::Ty: dir = 2; torsione = true; break;
        default: return {0, {0, 1}};
        }
        if (dir == m)
            return {kE, principale};
        if (!o_.DirezioniSimultanee || (dir == 3 && !o_.SismaZ) || (torsione && !o_.EccentricitaSecondaria))
            return {0, {0, 1}};
        return {kE * QuotaDirezioneSecondaria, secondaria};
    }

    const TDatiGen& d_;
    TOpzioniCombSismiche o_;
    std::vector<Ruolo> ruoli_;
    TPsi psiQ_, psiNeve_;
    bool sismico_ = false, ntc_ = false;
    float gammaI_ = 1;
};

void ControllaTipo(int tipo)
{
    if (tipo < 0 || tipo >= NumTipiVerificaComb)
        vantor::LanciaRangeError(tipo, 0, NumTipiVerificaComb - 1);
}

} // namespace

std::vector<uint8_t> TDatiGen::GetTipiVerValidi(bool presenzaIsolatori) const
{
    const auto& d = StrutturaDatiGenerali;
    if (d.Codici.MetodoVerifica == 1)
        return {5};
    std::vector<uint8_t> r{0};
    const bool sismico = !escludiCalcoloSismico();
    if (sismico)
        r.push_back(1);
    r.insert(r.end(), {2, 3, 4});
    if (sismico && presenzaIsolatori)
        r.push_back(8);
    if (sismico && d.Sito.ClasseUso >= 3)
        r.push_back(9);
    return r;
}

TOpzioniCombSismiche TDatiGen::getOpzioniCombSismiche() const
{
    const auto& s = StrutturaDatiGenerali.Sito;
    return {s.DirezioniContemporanee != 0, s.SismaVerticaleComb != 0 && s.ComponenteVerticale != 0, s.EccentricitaDirSecondaria != 0};
}

int TDatiGen::GetNumCombinazioniFisse(int tipoVerifica, bool direzioniSimultanee, bool sismaZ, bool eccentricitaSecondaria) const
{
    ControllaTipo(tipoVerifica);
    return TGeneratore(*this, 0, {direzioniSimultanee, sismaZ, eccentricitaSecondaria}).NumFisse(tipoVerifica);
}

int TDatiGen::GetNumCombinazioniFisse(int tipoVerifica) const
{
    const auto o = getOpzioniCombSismiche();
    return GetNumCombinazioniFisse(tipoVerifica, o.DirezioniSimultanee, o.SismaZ, o.EccentricitaSecondaria);
}

int TDatiGen::getNumCombinazioniUtente(int tipoVerifica) const
{
    ControllaTipo(tipoVerifica);
    int n = 0;
    for (const auto& c : StrutturaDatiGenerali.Combinazioni)
        n += c.Famiglia == tipoVerifica ? 1 : 0;
    return n;
}

TCoeffParziali TDatiGen::getCoeffParziali(int tipoVerifica, int gruppo) const
{
    ControllaTipo(tipoVerifica);
    if (gruppo < 0 || gruppo >= NumGruppiComb)
        vantor::LanciaRangeError(gruppo, 0, NumGruppiComb - 1);
    TCoeffParziali c;
    // Only the fundamental combinations of the ultimate set are factored.
    if (tipoVerifica != 0)
        return c;
    const bool a2 = gruppo == 5;
    switch (StrutturaDatiGenerali.Codici.Normativa) {
    case TNormativa::DM2018:
    case TNormativa::DM2008:
        c.G1ns = a2 ? 1.0f : 1.3f;
        c.G2ns = a2 ? 1.3f : 1.5f;
        c.Qns = a2 ? 1.3f : 1.5f;
        c.G1fav = 1.0f;
        // Non-structural permanent loads: 0.8 when favourable under NTC
        // 2018, 0 under NTC 2008.
        c.G2fav = StrutturaDatiGenerali.Codici.Normativa == TNormativa::DM2018 ? 0.8f : 0.0f;
        break;
    case TNormativa::Eurocodici:
        c.G1ns = c.G2ns = a2 ? 1.0f : 1.35f;
        c.Qns = a2 ? 1.3f : 1.5f;
        c.G1fav = c.G2fav = 1.0f;
        break;
    default:
        // The 1996 code: γg 1.4, γq 1.5, one set for every element.
        c.G1ns = c.G2ns = 1.4f;
        c.Qns = 1.5f;
        c.G1fav = c.G2fav = 1.0f;
        break;
    }
    return c;
}

void TDatiGen::GetCombinazioni(int piano, TTabellaCombinazioni& out) const
{
    if (piano < 0 || piano > MaxPiani)
        vantor::LanciaRangeError(piano, 0, MaxPiani);
    out = TTabellaCombinazioni{};
    const TGeneratore gen(*this, piano, getOpzioniCombSismiche());
    const int nAz = gen.NumAzioni();
    for (int t = 0; t < NumTipiVerificaComb; ++t) {
        const int nf = gen.NumFisse(t);
        const int nu = getNumCombinazioniUtente(t);
        if (nf + nu > MaxCombinazioniComb)
            throw vantor::EMovra("Troppe combinazioni di carico per lo stesso tipo di verifica (al massimo 200): " +
                                 std::to_string(nf + nu));
        for (int g = 0; g < NumGruppiComb; ++g) {
            for (int c = 1; c <= nf; ++c)
                for (int a = 1; a <= nAz; ++a)
                    out.At(t, g, a, c) = gen.Valore(t, g, a, c).v;
            int k = nf;
            for (const auto& u : StrutturaDatiGenerali.Combinazioni) {
                if (u.Famiglia != t)
                    continue;
                ++k;
                for (int a = 1; a <= nAz && a <= static_cast<int>(u.Coefficienti.size()); ++a)
                    out.At(t, g, a, k) = u.Coefficienti[static_cast<std::size_t>(a - 1)];
            }
        }
    }
}

float TDatiGen::GetValCombinazione(int tipoVerifica, int gruppo, int piano, int comb, int azione) const
{
    ControllaTipo(tipoVerifica);
    if (gruppo < 0 || gruppo >= NumGruppiComb)
        vantor::LanciaRangeError(gruppo, 0, NumGruppiComb - 1);
    if (piano < 0 || piano > MaxPiani)
        vantor::LanciaRangeError(piano, 0, MaxPiani);
    const TGeneratore gen(*this, piano, getOpzioniCombSismiche());
    const int nf = gen.NumFisse(tipoVerifica);
    const int nu = getNumCombinazioniUtente(tipoVerifica);
    if (comb < 1 || comb > nf + nu)
        vantor::LanciaRangeError(comb, 1, nf + nu);
    if (azione < 1 || azione > gen.NumAzioni())
        vantor::LanciaRangeError(azione, 1, gen.NumAzioni());
    if (comb <= nf)
        return gen.Valore(tipoVerifica, gruppo, azione, comb).v;
    int k = nf;
    for (const auto& u : StrutturaDatiGenerali.Combinazioni)
        if (u.Famiglia == tipoVerifica && ++k == comb)
            return azione <= static_cast<int>(u.Coefficienti.size()) ? u.Coefficienti[static_cast<std::size_t>(azione - 1)] : 0.0f;
    return 0.0f;
}

std::vector<int> TDatiGen::getIndiciAzioniValideTipoVerifica(int tipoVerifica) const
{
    ControllaTipo(tipoVerifica);
    const auto o = getOpzioniCombSismiche();
    const int ultimo = std::clamp(StrutturaDatiGenerali.NumPiani, 0, MaxPiani);
    std::vector<TGeneratore> gen;
    for (int s = 0; s <= ultimo; ++s)
        gen.emplace_back(*this, s, o);
    const int nAz = gen.front().NumAzioni(), nf = gen.front().NumFisse(tipoVerifica);
    std::vector<int> r;
    for (int a = 1; a <= nAz; ++a) {
        bool entra = false;
        for (const auto& u : StrutturaDatiGenerali.Combinazioni)
            entra = entra || (u.Famiglia == tipoVerifica && a <= static_cast<int>(u.Coefficienti.size()) &&
                              u.Coefficienti[static_cast<std::size_t>(a - 1)] != 0);
        for (const auto& g : gen)
            for (int gr = 0; gr < NumGruppiComb && !entra; ++gr)
                for (int c = 1; c <= nf && !entra; ++c)
                    entra = g.Valore(tipoVerifica, gr, a, c).v != 0;
        if (entra)
            r.push_back(a);
    }
    return r;
}

TCodiciCombinazione TDatiGen::GenCodCombinazione(int tipoVerifica, int gruppo, int azione, int comb, bool direzioniSimultanee,
                                                 bool sismaZ, bool eccentricitaSecondaria) const
{
    ControllaTipo(tipoVerifica);
    if (gruppo < 0 || gruppo >= NumGruppiComb)
        vantor::LanciaRangeError(gruppo, 0, NumGruppiComb - 1);
    const TGeneratore gen(*this, 0, {direzioniSimultanee, sismaZ, eccentricitaSecondaria});
    return gen.Valore(tipoVerifica, gruppo, azione, comb).cod;
}

} // namespace nubrel
