/*
 * Turns check outcomes, stress results and panel data into the forms the rest of the module needs:
 * packed records, combined node actions, stress extremes, Italian report lines and the places of
 * restraint symbols. Record() and DaRecord() are a pair and must agree byte for byte on the layout
 * of the terms and of the name. RigheRiepilogoVerifica() builds the summary text from the two
 * description tables and Fmt2(). The free functions keep no state, so they can be called in any
 * order.
 */
#include "modules/xelpa/Xelpa_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace xelpa {

namespace {
std::string Fmt2(double v)
{
    // snprintf cuts the text at 63 characters, so a huge value gives a shortened string and not an
    // overflow.
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}
} // namespace

void TRiepilogoVerifica::Azzera()
{
    // The name is copied first because the assignment below wipes the whole object, name included.
    const std::string n = nome;
    *this = TRiepilogoVerifica{};
    nome = n;
}

checkdata::TRiepilogoVerifica TRiepilogoVerifica::Record() const
{
    checkdata::TRiepilogoVerifica r;
    r.effettuata = effettuata;
    r.esito = esito;
    r.coefficiente_globale = coefficiente_globale;
    r.id_nodo = id_nodo;
    r.id_comb = id_comb;
    // The count written is held to the three slots the record has: 5 is stored as 3, -1 as 0.
    r.sfruttamento_length = std::clamp(sfruttamento_length, 0, 3);
    for (std::size_t k = 0; k < 3; ++k) {
        // A term takes 9 bytes: tensione at 0, resistenza at 4, tipo at 8. The terms start at 0, 9
        // and 18, so the numbers can lie at unaligned addresses and are moved with memcpy. All
        // three slots are written, whatever the count says.
        uint8_t* p = r.sfruttamento + 9 * k;
        std::memcpy(p, &sfruttamento[k].tensione, 4);
        std::memcpy(p + 4, &sfruttamento[k].resistenza, 4);
        p[8] = sfruttamento[k].tipo;
    }
    // Byte 0 holds the length and the text follows without a terminator; what exceeds 40 bytes is
    // cut.
    const std::size_t n = std::min<std::size_t>(nome.size(), 40);
    r.nome[0] = static_cast<uint8_t>(n);
    std::memcpy(r.nome + 1, nome.data(), n);
    r.tipo = tipo;
    return r;
}

TRiepilogoVerifica TRiepilogoVerifica::DaRecord(const checkdata::TRiepilogoVerifica& r)
{
    TRiepilogoVerifica o;
    o.effettuata = r.effettuata;
    o.esito = r.esito;
    o.coefficiente_globale = r.coefficiente_globale;
    o.id_nodo = r.id_nodo;
    o.id_comb = r.id_comb;
    // A copy first: the packed record's field may sit at an odd address.
    const int32_t lunghezza = r.sfruttamento_length;
    o.sfruttamento_length = std::clamp<int32_t>(lunghezza, 0, 3);
    for (std::size_t k = 0; k < 3; ++k) {
        const uint8_t* p = r.sfruttamento + 9 * k;
        std::memcpy(&o.sfruttamento[k].tensione, p, 4);
        std::memcpy(&o.sfruttamento[k].resistenza, p + 4, 4);
        o.sfruttamento[k].tipo = p[8];
    }
    // A length byte above 40 counts as 40, which keeps the read within what Record() can have
    // written.
    o.nome.assign(reinterpret_cast<const char*>(r.nome + 1), std::min<std::size_t>(r.nome[0], 40));
    o.tipo = r.tipo;
    return o;
}

std::string DescrizioneTipoVerifica(uint8_t t)
{
    static const char* const d[] = {"Tenso-Flessione",  "Presso-Flessione",   "Flessione Semplice", "Taglio Torsione",
                                    "Taglio Fuori Piano", "Rolling", "Stabilità", "Deformabilità"};
    return t < 8 ? d[t] : "?";
}

std::string DescrizioneTipoSfruttamento(uint8_t t)
{
    static const char* const d[] = {"Compressione", "Trazione", "Flessione"};
    return t < 3 ? d[t] : "?";
}

TSforziGeneralizzati CombinaSollecitazioniNodo(const std::vector<TSforziGeneralizzati>& s, const std::vector<float>& c)
{
    TSforziGeneralizzati r{};
    // The sum stops at the shorter list, so an action without a coefficient adds nothing. Actions
    // of -300 and -200 with coefficients 1.3 and 1.5 give -690.
    for (std::size_t j = 0; j < s.size() && j < c.size(); ++j)
        for (std::size_t k = 0; k < r.size(); ++k)
            r[k] += static_cast<double>(c[j]) * s[j][k];
    return r;
}

void EstremiTensione(const TTensioniSezione& t, TComponentiTensioniInterne c, double& mx, double& mn)
{
    // The start values are replaced by the first station met; with no station they stay, leaving
    // the largest below the smallest.
    mx = -1e12;
    mn = 1e13;
    for (const auto& l : t)
        for (const auto& s : l) {
            mx = std::max(mx, s[c]);
            mn = std::min(mn, s[c]);
        }
}

double MassimoAssolutoTensione(const TTensioniSezione& t, TComponentiTensioniInterne c)
{
    double m = 0;
    for (const auto& l : t)
        for (const auto& s : l)
            m = std::max(m, std::fabs(s[c]));
    return m;
}

std::string RiempiPuntini(const std::string& s, std::size_t w)
{
    // Width in characters: the UTF-8 continuation bytes take no room.
    std::size_t n = 0;
    // "Stabilità" is 10 bytes but 9 characters, so a width of 12 adds three dots.
    for (unsigned char ch : s)
        n += (ch & 0xC0) != 0x80;
    return n >= w ? s : s + std::string(w - n, '.');
}

std::vector<std::string> RigheRiepilogoVerifica(const TRiepilogoVerifica& r, double kmod)
{
    std::vector<std::string> v{r.nome};
    if (!r.effettuata) {
        v.push_back("Verifica " + r.nome + " non effettuata");
        return v;
    }
    v.push_back(r.esito ? "Verifica RIUSCITA." : "Verifica NON RIUSCITA.");
    // A negative node number means that no node governs, and the line is left out.
    if (r.id_nodo >= 0)
        v.push_back(" Nodo più gravoso \t: " + std::to_string(r.id_nodo));
    v.push_back(" Combinazione più gravosa \t: " + std::to_string(r.id_comb));
    v.push_back(" Coefficiente di Sfruttamento \t: " + Fmt2(r.coefficiente_globale));
    // A utilisation of 0 (a panel that does not move) has no finite factor.
    v.push_back(" Fattore di Sicurezza \t: " +
                (r.coefficiente_globale > 0 ? Fmt2(1.0 / r.coefficiente_globale) : std::string("illimitato")));
    v.push_back(" Tipo di Verifica \t: " + DescrizioneTipoVerifica(r.tipo));
    if (r.tipo < TVS_Stabilita && kmod >= 0)
        v.push_back(" Coefficiente umidità k_mod \t: " + Fmt2(kmod));
    for (int k = 0; k < std::min(r.sfruttamento_length, 3); ++k) {
        const auto& s = r.sfruttamento[static_cast<std::size_t>(k)];
        const std::string t = DescrizioneTipoSfruttamento(s.tipo);
        v.push_back(" Tensione sollecitante di " + t + " [N/mm²]\t: " + Fmt2(s.tensione) + " N/mm²");
        v.push_back(" Resistenza di " + t + " [N/mm²]\t: " + Fmt2(s.resistenza) + " N/mm²");
        // The stress may be negative, so the ratio is taken without sign; a resistance of 0 prints
        // 0.00 in place of a division by zero.
        v.push_back(" Coefficiente di sfruttamento di " + t + "\t: " +
                    Fmt2(s.resistenza != 0 ? std::fabs(s.tensione / s.resistenza) : 0.0));
    }
    return v;
}

std::array<double, 2> GammaMNormaXlam(int normativa)
{
    // Every other value, an unknown one included, gets the second pair.
    if (normativa == NX_Eurocodice5)
        return {1.30, 1.25};
    return {1.50, 1.45};
}

std::string Def_ClasseServizio(int classe)
{
    switch (classe) {
    case 1:
        return "Umidità del materiale in equilibrio con l'ambiente a 20 °C e umidità relativa dell'aria che "
               "supera il 65% solo per poche settimane all'anno";
    case 2:
        return "Umidità del materiale in equilibrio con l'ambiente a 20 °C e umidità relativa dell'aria che "
               "supera l'85% solo per poche settimane all'anno";
    case 3:
        return "Umidità del materiale più elevata di quella della classe di servizio 2";
    default:
        return {};
    }
}

std::vector<checkdata::TPuntoPiano> PuntiVincoliLato(const checkdata::TPuntoPiano& a, const checkdata::TPuntoPiano& b,
                                                      double passo)
{
    const double L = std::hypot(b.x - a.x, b.y - a.y);
    // A spacing of 0 or less, or a length that is not finite, gives no parts and so the single
    // symbol on `a`. A side of 300 with a spacing of 80 gives 3 parts of 100, hence 4 symbols.
    const double n = passo > 0 && std::isfinite(L) ? std::trunc(L / passo) : 0.0;
    if (n < 1)
        return {a};
    // A side many times the spacing would only blacken the line.
    const int m = static_cast<int>(std::min(n, 1000.0));
    std::vector<checkdata::TPuntoPiano> p;
    // Points are computed from `a` each time, so rounding does not add up, and the last one is `b`
    // itself.
    for (int k = 0; k <= m; ++k)
        p.push_back(k == m ? b : checkdata::TPuntoPiano{a.x + k * (b.x - a.x) / m, a.y + k * (b.y - a.y) / m});
    return p;
}

double AngoloVincoliLato(const checkdata::TPuntoPiano& a, const checkdata::TPuntoPiano& b)
{
    const double L = std::hypot(b.x - a.x, b.y - a.y);
    // Written as a negation so that a NaN length also returns 0.
    if (!(L > 0))
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN; hence the clamp. A side
    // going straight up gives 90, one running towards smaller x gives 180.
    return std::acos(std::clamp((b.x - a.x) / L, -1.0, 1.0)) * 180.0 / M_PI;
}

} // namespace xelpa
