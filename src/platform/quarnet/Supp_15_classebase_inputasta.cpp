#include "platform/quarnet/Supp_15_classebase_inputasta.h"

#include <algorithm>
#include <cmath>

#include "platform/quarnet/Angoli_scatola.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace quarnet {

namespace {

template <std::size_t N>
std::string LeggiShortString(const vantor::TImmagineByte<N>& img, std::size_t off, std::size_t max)
{
    const std::size_t n = std::min<std::size_t>(img.template Get<uint8_t>(off), max);
    std::string a;
    for (std::size_t i = 0; i < n; ++i)
        a += static_cast<char>(img.template Get<uint8_t>(off + 1 + i));
    return vantor::AnsiToUtf8(a);
}

template <std::size_t N>
void ScriviShortString(vantor::TImmagineByte<N>& img, std::size_t off, std::size_t max, const std::string& s)
{
    std::string a = vantor::Utf8ToAnsi(s);
    if (a.size() > max)
        a.resize(max);
    img.template Set<uint8_t>(off, static_cast<uint8_t>(a.size()));
    for (std::size_t i = 0; i < max; ++i)
        img.template Set<uint8_t>(off + 1 + i, i < a.size() ? static_cast<uint8_t>(a[i]) : 0);
}

void ControllaSezione(int j, std::size_t n)
{
    if (j < 0 || static_cast<std::size_t>(j) >= n)
        vantor::LanciaRangeError(j, 0, static_cast<long long>(n) - 1);
}

} // namespace

bool CombinazioneUltima(uint8_t tipo)
{
    return tipo == INV_SLU || tipo == INV_STR || tipo == INV_SLC || tipo == INV_ECC || tipo == INV_ESI || tipo == INV_TA;
}
bool CombinazioneEsercizio(uint8_t tipo) { return tipo >= INV_RAR && tipo <= INV_CAR; }

TQORVA_SectEl TSezioneAsta::Immagine() const
{
    TQORVA_SectEl img;
    img.Set<float>(0, Distanza);
    img.SetBoolean(4, Attiva);
    img.SetBoolean(5, Giunto);
    for (std::size_t i = 0; i < 6; ++i)
        img.Set<uint8_t>(6 + i, Vincoli[i]);
    return img;
}

TSezioneAsta TSezioneAsta::DaImmagine(const TQORVA_SectEl& img)
{
    TSezioneAsta s;
    s.Distanza = img.Get<float>(0);
    s.Attiva = img.GetBoolean(4);
    s.Giunto = img.GetBoolean(5);
    for (std::size_t i = 0; i < 6; ++i)
        s.Vincoli[i] = img.Get<uint8_t>(6 + i);
    return s;
}

void TAsta_Class::SetGeom(const TQORVA_Geometria& g)
{
    // The chain length (mm) is the first single of the first part.
    lunghezza_ = g.Parte1.Get<float>(0);
    sezioni_.clear();
    for (const auto& e : g.Sez)
        sezioni_.push_back(TSezioneAsta::DaImmagine(e));
    stati_.resize(sezioni_.size());
}

TQORVA_Geometria TAsta_Class::GetGeom() const
{
    TQORVA_Geometria g;
    g.Parte1.Set<float>(0, static_cast<float>(lunghezza_));
    for (const auto& s : sezioni_)
        g.Sez.push_back(s.Immagine());
    return g;
}

void TAsta_Class::SetAzioniBase(const TQORVA_Azioni& a)
{
    for (std::size_t i = 0; i < MaxAzioniBase; ++i) {
        const std::size_t o = i * 43;
        auto& b = azioni_[i];
        b.Attiva = a.AzBase.GetBoolean(o);
        b.Nome = LeggiShortString(a.AzBase, o + 1, 20);
        b.Durata = a.AzBase.Get<uint8_t>(o + 22);
        b.Numero = a.AzBase.Get<int16_t>(o + 23);
        b.Sismica = a.AzBase.GetBoolean(o + 25);
        b.SismicaTipo4 = a.AzBase.GetBoolean(o + 26);
        b.FattoreCarico = a.AzBase.Get<float>(o + 27);
        b.Psi0 = a.AzBase.Get<float>(o + 31);
        b.Psi1 = a.AzBase.Get<float>(o + 35);
        b.Psi2 = a.AzBase.Get<float>(o + 39);
        if (b.Durata > 4)
            throw vantor::ERangeError("classe di durata " + std::to_string(b.Durata) + " dell'azione " +
                                      std::to_string(i + 1));
    }
}

void TAsta_Class::GetAzioniBase(TQORVA_Azioni& a) const
{
    for (std::size_t i = 0; i < MaxAzioniBase; ++i) {
        const std::size_t o = i * 43;
        const auto& b = azioni_[i];
        a.AzBase.SetBoolean(o, b.Attiva);
        ScriviShortString(a.AzBase, o + 1, 20, b.Nome);
        a.AzBase.Set<uint8_t>(o + 22, b.Durata);
        a.AzBase.Set<int16_t>(o + 23, b.Numero);
        a.AzBase.SetBoolean(o + 25, b.Sismica);
        a.AzBase.SetBoolean(o + 26, b.SismicaTipo4);
        a.AzBase.Set<float>(o + 27, b.FattoreCarico);
        a.AzBase.Set<float>(o + 31, b.Psi0);
        a.AzBase.Set<float>(o + 35, b.Psi1);
        a.AzBase.Set<float>(o + 39, b.Psi2);
    }
}

void TAsta_Class::SetCombCarico(const TQORVA_Azioni& a)
{
    for (std::size_t i = 0; i < MaxCombinazioni; ++i) {
        const std::size_t o = i * 243;
        auto& c = comb_[i];
        c.Attiva = a.Comb.GetBoolean(o);
        c.Tipo = a.Comb.Get<uint8_t>(o + 1);
        c.Numero = a.Comb.Get<int16_t>(o + 2);
        for (std::size_t k = 0; k < MaxAzioniBase; ++k)
            c.Coeff[k] = a.Comb.Get<float>(o + 4 + 4 * k);
        c.Durata = a.Comb.Get<uint8_t>(o + 204);
        c.Nome = LeggiShortString(a.Comb, o + 205, 20);
        c.Angolo = a.Comb.Get<uint8_t>(o + OffAngoloComb);
        c.Moduli = 0;
        for (std::size_t k = 0; k < ByteModuliComb; ++k)
            c.Moduli |= static_cast<uint64_t>(a.Comb.Get<uint8_t>(o + OffModuliComb + k)) << (8 * k);
        if (c.Tipo > 11 || c.Durata > 4 || c.Angolo > 8 || (c.Moduli >> MaxAzioniBase) != 0)
            throw vantor::ERangeError("tipo, durata o angolo della combinazione " + std::to_string(i + 1));
    }
}

void TAsta_Class::GetCombCarico(TQORVA_Azioni& a) const
{
    for (std::size_t i = 0; i < MaxCombinazioni; ++i) {
        const std::size_t o = i * 243;
        const auto& c = comb_[i];
        a.Comb.SetBoolean(o, c.Attiva);
        a.Comb.Set<uint8_t>(o + 1, c.Tipo);
        a.Comb.Set<int16_t>(o + 2, c.Numero);
        for (std::size_t k = 0; k < MaxAzioniBase; ++k)
            a.Comb.Set<float>(o + 4 + 4 * k, c.Coeff[k]);
        a.Comb.Set<uint8_t>(o + 204, c.Durata);
        ScriviShortString(a.Comb, o + 205, 20, c.Nome);
        a.Comb.Set<uint8_t>(o + OffAngoloComb, c.Angolo);
        for (std::size_t k = 0; k < ByteModuliComb; ++k)
            a.Comb.Set<uint8_t>(o + OffModuliComb + k, static_cast<uint8_t>(c.Moduli >> (8 * k)));
    }
}

void TAsta_Class::SetAzioniSuSez(int j, const TQORVA_StatiSez& s)
{
    ControllaSezione(j, stati_.size());
    auto& st = stati_[static_cast<std::size_t>(j)];
    for (std::size_t a = 0; a < MaxAzioniBase; ++a)
        for (std::size_t k = 0; k < 11; ++k)
            st[a].v[k] = s.Get<float>(a * 44 + 4 * k);
}

TQORVA_StatiSez TAsta_Class::GetAzioniSuSez(int j) const
{
    ControllaSezione(j, stati_.size());
    TQORVA_StatiSez s;
    const auto& st = stati_[static_cast<std::size_t>(j)];
    for (std::size_t a = 0; a < MaxAzioniBase; ++a)
        for (std::size_t k = 0; k < 11; ++k)
            s.Set<float>(a * 44 + 4 * k, st[a].v[k]);
    return s;
}

int TAsta_Class::CollocaSEZAsta(const std::vector<TQORVA_SectEl>& sezioni, int ultimaSez,
                                const std::vector<TQORVA_StatiSez>& forze, int ultimaForza)
{
    if (ultimaSez < -1 || ultimaSez >= static_cast<int>(sezioni.size()) || ultimaSez >= 255)
        vantor::LanciaRangeError(ultimaSez, -1, std::min<long long>(254, static_cast<long long>(sezioni.size()) - 1));
    if (ultimaForza != ultimaSez || ultimaForza >= static_cast<int>(forze.size()))
        throw vantor::ERangeError("sezioni e stati di sollecitazione dell'asta non corrispondono");
    sezioni_.clear();
    stati_.clear();
    for (int j = 0; j <= ultimaSez; ++j) {
        sezioni_.push_back(TSezioneAsta::DaImmagine(sezioni[static_cast<std::size_t>(j)]));
        stati_.emplace_back();
        SetAzioniSuSez(j, forze[static_cast<std::size_t>(j)]);
    }
    return static_cast<int>(sezioni_.size());
}

double TAsta_Class::Ascissa(int j) const
{
    ControllaSezione(j, sezioni_.size());
    double s = 0;
    for (int i = 0; i <= j; ++i)
        s += sezioni_[static_cast<std::size_t>(i)].Distanza;
    return s;
}

const TSezioneAsta& TAsta_Class::Sezione(int j) const
{
    ControllaSezione(j, sezioni_.size());
    return sezioni_[static_cast<std::size_t>(j)];
}

TStatoSollecitazione TAsta_Class::SollecitazioneComb(int j, int c) const { return SollecitazioneComb(j, c, nullptr); }

TStatoSollecitazione TAsta_Class::SollecitazioneComb(int j, int c, const std::function<double(int)>& peso) const
{
    ControllaSezione(j, stati_.size());
    if (c < 0 || c >= MaxCombinazioni)
        vantor::LanciaRangeError(c, 0, MaxCombinazioni - 1);
    const auto& cc = comb_[static_cast<std::size_t>(c)];
    const auto& st = stati_[static_cast<std::size_t>(j)];
    TStatoSollecitazione r, e;
    for (std::size_t a = 0; a < MaxAzioniBase; ++a) {
        if (cc.Coeff[a] == 0.0f || !azioni_[a].Attiva)
            continue;
        const double f = peso ? peso(static_cast<int>(a)) : 1.0;
        const bool modulo = cc.Angolo != 0 && (cc.Moduli >> a & 1);
        for (std::size_t k = 0; k < 11; ++k) {
            const double v = cc.Coeff[a] * f * st[a].v[k];
            if (modulo)
                e.v[k] += static_cast<float>(std::abs(v));
            else
                r.v[k] += static_cast<float>(v);
        }
    }
    if (cc.Angolo == 0)
        return r;
    // The two senses of the box, S - E and S + E, and its corner: N, My, Mz
    // as the mask says, Vy, Vz and the torsion at their larger magnitude (the
    // checks read them by magnitude; no sign ties them to a moment).
    auto meno = r.v, piu = r.v;
    for (std::size_t k = 0; k < 6; ++k) {
        meno[k] -= e.v[k];
        piu[k] += e.v[k];
    }
    r.v = AngoloScatola(meno, piu, cc.Angolo - 1, {0, 3, 4}, {1, 2, 5});
    return r;
}

int TAsta_Class::NumCombinazioni() const
{
    int n = 0;
    while (n < MaxCombinazioni && comb_[static_cast<std::size_t>(n)].Attiva)
        ++n;
    return n;
}

} // namespace quarnet
