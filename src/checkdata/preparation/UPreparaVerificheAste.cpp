#include "checkdata/preparation/UPreparaVerificheAste.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/MappaImmagine.h"

namespace checkdata {

int CodiceLegnoDaMateriale(int tipo, int c, int e, bool flagTipo)
{
    const int predefinito = flagTipo ? 0 : 36;
    switch (tipo) {
    case 0:
        return c >= 0 && c < 12 ? c : predefinito;
    case 1:
        return c >= 0 && c < 6 ? c + 12 : predefinito;
    case 2: {
        if (e < 0 || e > 2)
            return predefinito;
        switch (c) {
        case 0: return 18 + e;
        case 1: return 21 + e;
        case 2: return 24 + e;
        case 3: return e == 0 ? 27 : 28;
        case 4: return 29 + e;
        case 5: return 32;
        case 6: return 33;
        case 7: return 34;
        case 8: return 35;
        default: return predefinito;
        }
    }
    case 3: {
        static constexpr int t[8] = {36, 40, 37, 41, 38, 42, 39, 43};
        return c >= 0 && c < 8 ? t[c] : predefinito;
    }
    case 5:
        if (c == 0)
            return 52;
        if (c >= 1 && c <= 6)
            return 52 + c;
        if (c >= 7 && c <= 13)
            return 45 + (c - 7);
        return predefinito;
    default:
        return predefinito;
    }
}

double FattoreSicurezzaAcciaio(double gamma) { return std::clamp(gamma, 1.0, 2.0); }

// ---------------------------------------------------------------------------
namespace {
template <std::size_t N>
void ScriviStringa(vantor::TImmagineByte<N>& img, std::size_t off, const std::string& s)
{
    std::string t = s;
    vantor2::TScriviImmagine<N> w(img);
    w(off, vantor2::Stringa(t, 20));
}
template <std::size_t N>
std::string LeggiStringa(const vantor::TImmagineByte<N>& img, std::size_t off)
{
    std::string t;
    vantor2::TLeggiImmagine<N> r(img);
    r(off, vantor2::Stringa(t, 20));
    return t;
}
} // namespace

quarnet::TQORVA_AzBaseSingola TAzioneBase::Immagine() const
{
    quarnet::TQORVA_AzBaseSingola img;
    img.SetBoolean(0, Attiva);
    ScriviStringa(img, 1, Nome);
    img.Set<uint8_t>(22, Durata);
    img.Set<int16_t>(23, Numero);
    img.SetBoolean(25, Sismica);
    img.SetBoolean(26, SismicaTipo4);
    img.Set<float>(27, FattoreCarico);
    img.Set<float>(31, Psi0);
    img.Set<float>(35, Psi1);
    img.Set<float>(39, Psi2);
    return img;
}
TAzioneBase TAzioneBase::DaImmagine(const quarnet::TQORVA_AzBaseSingola& img)
{
    TAzioneBase a;
    a.Attiva = img.GetBoolean(0);
    a.Nome = LeggiStringa(img, 1);
    a.Durata = img.Get<uint8_t>(22);
    a.Numero = img.Get<int16_t>(23);
    a.Sismica = img.GetBoolean(25);
    a.SismicaTipo4 = img.GetBoolean(26);
    a.FattoreCarico = img.Get<float>(27);
    a.Psi0 = img.Get<float>(31);
    a.Psi1 = img.Get<float>(35);
    a.Psi2 = img.Get<float>(39);
    return a;
}

quarnet::TQORVA_CombSingola TCombinazioneAsta::Immagine() const
{
    quarnet::TQORVA_CombSingola img;
    img.SetBoolean(0, Attiva);
    img.Set<uint8_t>(1, Tipo);
    img.Set<int16_t>(2, Numero);
    for (std::size_t i = 0; i < Coeff.size(); ++i)
        img.Set<float>(4 + 4 * i, Coeff[i]);
    img.Set<uint8_t>(204, Durata);
    ScriviStringa(img, 205, Nome);
    img.Set<uint8_t>(quarnet::OffAngoloComb, Angolo);
    for (std::size_t k = 0; k < quarnet::ByteModuliComb; ++k)
        img.Set<uint8_t>(quarnet::OffModuliComb + k, static_cast<uint8_t>(Moduli >> (8 * k)));
    return img;
}
TCombinazioneAsta TCombinazioneAsta::DaImmagine(const quarnet::TQORVA_CombSingola& img)
{
    TCombinazioneAsta c;
    c.Attiva = img.GetBoolean(0);
    c.Tipo = img.Get<uint8_t>(1);
    c.Numero = img.Get<int16_t>(2);
    for (std::size_t i = 0; i < c.Coeff.size(); ++i)
        c.Coeff[i] = img.Get<float>(4 + 4 * i);
    c.Durata = img.Get<uint8_t>(204);
    c.Nome = LeggiStringa(img, 205);
    c.Angolo = img.Get<uint8_t>(quarnet::OffAngoloComb);
    for (std::size_t k = 0; k < quarnet::ByteModuliComb; ++k)
        c.Moduli |= static_cast<uint64_t>(img.Get<uint8_t>(quarnet::OffModuliComb + k)) << (8 * k);
    return c;
}

uint8_t TipoCombinazionePerVerifica(int t, vantor::TNormativa norma, bool valutazione)
{
    switch (t) {
    case 0:
        if (valutazione)
            return 10;
        return norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018 ? 6 : 0;
    case 1: return 1;
    case 2: return norma == vantor::TNormativa::Eurocodici || norma == vantor::TNormativa::DM2008 || norma == vantor::TNormativa::DM2018 ? 5 : 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 11;
    case 8: return valutazione ? 10 : 7;
    case 9: return 8;
    default: return 0;
    }
}

std::string Def_SiglaINV(uint8_t tipo)
{
    static const char* const t[12] = {"SLU", "SLD", "RAR", "FRQ", "QP", "CAR", "STR", "SLC", "SLO", "ECC", "ESI", "TA"};
    return tipo < 12 ? t[tipo] : "?";
}
std::string Def_SiglaDTime(uint8_t d)
{
    static const char* const t[5] = {"P", "L", "M", "B", "I"};
    return d < 5 ? t[d] : "?";
}

uint8_t Durata_COMB(const std::vector<TAzioneBase>& azioni, const TCombinazioneAsta& c)
{
    uint8_t d = 0;
    const std::size_t n = std::min(azioni.size(), c.Coeff.size());
    for (std::size_t i = 0; i < n; ++i)
        if (azioni[i].Attiva && c.Coeff[i] != 0.0f)
            d = std::max(d, azioni[i].Durata);
    return d;
}

std::string NomeCombinazioneAsta(int k, uint8_t tipo, uint8_t durata)
{
    std::string s = "Comb " + std::to_string(k) + " " + Def_SiglaINV(tipo) + " " + Def_SiglaDTime(durata);
    if (s.size() > 20)
        s.resize(20);
    return s;
}

std::vector<TColonnaInviluppo> ColonneInviluppo(const std::vector<TTipoVerificaInviluppo>& tipi)
{
    std::vector<TColonnaInviluppo> v;
    for (std::size_t i = 0; i < tipi.size(); ++i) {
        const auto& t = tipi[i];
        const bool nota = !t.SismicaComb.empty();
        if (nota && static_cast<int>(t.SismicaComb.size()) != t.NumCombinazioni)
            vantor::LanciaRangeError(static_cast<long long>(t.SismicaComb.size()), t.NumCombinazioni,
                                     t.NumCombinazioni);
        for (int k = 1; k <= t.NumCombinazioni; ++k) {
            const bool sismica = nota && t.SismicaComb[static_cast<std::size_t>(k - 1)] != 0;
            const std::size_t n = sismica ? 2 : 1;
            if (v.size() + n > static_cast<std::size_t>(MaxColonneForze))
                return v;
            if (sismica) {
                v.push_back({i, k, TParteInviluppo::NonSismica, true});
                v.push_back({i, k, TParteInviluppo::Sismica, true});
            } else {
                v.push_back({i, k, TParteInviluppo::Intera, nota});
            }
        }
    }
    return v;
}

void PreparaAzioniECombinazioniInviluppo(const std::vector<TTipoVerificaInviluppo>& tipi, bool azioneSismica,
                                         bool azioneSismicaTipo4, vantor::TNormativa codiceNorma, bool valutazione,
                                         std::vector<TAzioneBase>& azioni, std::vector<TCombinazioneAsta>& comb)
{
    azioni.clear();
    comb.clear();
    const auto colonne = ColonneInviluppo(tipi);
    for (const auto& c : colonne) {
        const auto& t = tipi[c.Tipo];
        TAzioneBase a;
        a.Nome = t.Descrizione + " Comb." + std::to_string(c.Comb);
        if (c.Parte != TParteInviluppo::Intera) {
            // The parts keep the combination's name, cut to make room.
            a.Nome.resize(std::min<std::size_t>(a.Nome.size(), 18));
            a.Nome += c.Parte == TParteInviluppo::Sismica ? " E" : " G";
        }
        if (a.Nome.size() > 20)
            a.Nome.resize(20);
        a.Numero = static_cast<int16_t>(azioni.size() + 1);
        a.Durata = static_cast<std::size_t>(c.Comb - 1) < t.DurataComb.size()
                       ? t.DurataComb[static_cast<std::size_t>(c.Comb - 1)]
                       : 0;
        a.Sismica = c.Nota ? c.Parte == TParteInviluppo::Sismica : azioneSismica;
        a.SismicaTipo4 = a.Sismica && azioneSismicaTipo4;
        azioni.push_back(a);
    }
    auto aggiungi = [&](const TColonnaInviluppo& col, std::size_t p, float segnoSisma) {
        TCombinazioneAsta c;
        c.Numero = static_cast<int16_t>(comb.size() + 1);
        c.Coeff[p] = 1.0f;
        if (segnoSisma != 0)
            c.Coeff[p + 1] = segnoSisma;
        c.Tipo = TipoCombinazionePerVerifica(tipi[col.Tipo].TipoVerifica, codiceNorma, valutazione);
        c.Durata = Durata_COMB(azioni, c);
        c.Nome = NomeCombinazioneAsta(static_cast<int>(comb.size() + 1), c.Tipo, c.Durata);
        comb.push_back(c);
    };
    for (std::size_t p = 0; p < colonne.size(); ++p) {
        if (colonne[p].Parte == TParteInviluppo::Intera) {
            aggiungi(colonne[p], p, 0);
        } else if (colonne[p].Parte == TParteInviluppo::NonSismica) {
            // Each sense of the seismic part: G + E and G - E.
            aggiungi(colonne[p], p, 1.0f);
            aggiungi(colonne[p], p, -1.0f);
        }
    }
}

std::vector<TAzioneBase> AzioniBaseDaModello(const std::vector<TAzioneModello>& azioni, const TFattoriAzioni& f)
{
    if (azioni.size() > 50)
        vantor::LanciaRangeError(static_cast<long long>(azioni.size()), 0, 50);
    std::vector<TAzioneBase> v;
    for (std::size_t i = 0; i < azioni.size(); ++i) {
        const auto& m = azioni[i];
        TAzioneBase a;
        a.Nome = m.Nome.size() > 20 ? m.Nome.substr(0, 20) : m.Nome;
        a.Numero = static_cast<int16_t>(i + 1);
        a.Sismica = m.Sismica;
        a.SismicaTipo4 = m.SismicaTipo4;
        switch (m.TipoSef) {
        case 1: a.FattoreCarico = f.FattoreTipo1; break;
        case 2:
        case 9:
            a.FattoreCarico = f.FattoreVariabili;
            a.Psi0 = f.Psi[5], a.Psi1 = f.Psi[4], a.Psi2 = f.Psi[3];
            break;
        case 3:
            a.FattoreCarico = f.FattoreVariabili;
            a.Psi0 = f.Psi[2], a.Psi1 = f.Psi[1], a.Psi2 = f.Psi[0];
            break;
        case 14: a.FattoreCarico = f.FattoreTipo14; break;
        default: a.FattoreCarico = 1; break;
        }
        if (m.TipoSef >= 10 && m.TipoSef <= 13) {
            a.FattoreCarico = 0; // neither factor nor duration for these kinds
        } else {
            if (m.Durata > 4)
                throw vantor::EMovra("Routine Converti_TDurataAzioneUtente_In_TIMB_DutataAz: caso non previsto");
            a.Durata = m.Durata;
        }
        v.push_back(a);
    }
    return v;
}

void CombinazioniDaTabella(int tipo, vantor::TNormativa norma, bool valutazione, int numComb, const std::vector<int>& valide,
                           const std::function<float(int, int)>& coeff, const std::vector<TAzioneBase>& azioni,
                           std::vector<TCombinazioneAsta>& comb)
{
    if (numComb < 0 || comb.size() + static_cast<std::size_t>(numComb) > 300)
        vantor::LanciaRangeError(static_cast<long long>(comb.size()) + numComb, 0, 300);
    for (int k = 1; k <= numComb; ++k) {
        TCombinazioneAsta c;
        c.Numero = static_cast<int16_t>(comb.size() + 1);
        c.Tipo = TipoCombinazionePerVerifica(tipo, norma, valutazione);
        for (std::size_t j = 0; j < valide.size(); ++j) {
            const int a = valide[j];
            if (a < 1 || a > 50)
                vantor::LanciaRangeError(a, 1, 50);
            c.Coeff[static_cast<std::size_t>(a - 1)] = coeff(static_cast<int>(j), k - 1);
        }
        c.Durata = Durata_COMB(azioni, c);
        c.Nome = NomeCombinazioneAsta(k, c.Tipo, c.Durata);
        comb.push_back(c);
    }
}

// ---------------------------------------------------------------------------
std::vector<TSezioneCatena> CollocaSezioniCatena(const std::vector<float>& luci, const std::vector<uint8_t>& nonInv,
                                                 int nSez)
{
    const std::size_t n = luci.size();
    if (n == 0 || nonInv.size() != n)
        throw vantor::ERangeError("catena di aste vuota o incoerente");
    double lungMm = 0;
    for (float l : luci)
        lungMm += 10.0 * l;
    const double tolAsta = std::min(500.0, lungMm / 20.0);
    std::vector<TSezioneCatena> sez;
    auto aggiungi = [&](TSezioneCatena s, bool cerca) {
        if (cerca) {
            const double tol = s.Nodo != 0 ? 10.0 : tolAsta;
            for (const auto& e : sez)
                if (std::abs(e.PosizioneMm - s.PosizioneMm) < tol)
                    return;
        }
        // After every section at the same position.
        auto it = std::upper_bound(sez.begin(), sez.end(), s.PosizioneMm,
                                   [](double p, const TSezioneCatena& e) { return p < e.PosizioneMm; });
        sez.insert(it, s);
    };
    double scm = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double L = luci[i];
        const bool dir = nonInv[i] != 0;
        const int m = static_cast<int>(i + 1);
        aggiungi({i == 0 ? 0 : 1, m, 1, dir ? 0.0 : L, scm * 10.0}, false);
        scm += L;
        aggiungi({i + 1 == n ? 0 : 1, m, 2, dir ? L : 0.0, scm * 10.0}, false);
    }
    const double lungCm = scm;
    if (nSez >= 1) {
        const double passo = lungCm / (nSez + 1);
        // A bounded walk: n + 2 steps at most, whatever rounding does.
        for (int j = 0; j <= nSez + 1; ++j) {
            const double t = j * passo;
            if (t > lungCm + 1e-9 * lungCm)
                break;
            double inizio = 0;
            std::size_t i = 0;
            for (; i < n; ++i) {
                if (inizio + luci[i] >= t || i + 1 == n)
                    break;
                inizio += luci[i];
            }
            const double loc = std::min<double>(t - inizio, luci[i]);
            aggiungi({2, static_cast<int>(i + 1), 0, nonInv[i] ? loc : luci[i] - loc, t * 10.0}, true);
        }
    } else {
        double inizio = 0;
        for (std::size_t i = 0; i < n; ++i) {
            aggiungi({2, static_cast<int>(i + 1), 0, luci[i] / 2.0, (inizio + luci[i] / 2.0) * 10.0}, true);
            inizio += luci[i];
        }
    }
    return sez;
}

std::vector<double> DistanzeSezioni(const std::vector<TSezioneCatena>& s)
{
    std::vector<double> d(s.size(), 0.0);
    for (std::size_t i = 1; i < s.size(); ++i)
        d[i] = s[i].PosizioneMm - s[i - 1].PosizioneMm;
    return d;
}

// ---------------------------------------------------------------------------
bool AstaVerticale(const TAstaInfo& a) { return a.Tipo == 1 || a.Tipo == 3; }

int CodiceFunzioneAcciaio(const TAstaInfo& a)
{
    if (AstaVerticale(a))
        return 2;
    switch (a.Ruolo) {
    case 2: return 3;
    case 1: return 4;
    case 3: return 5;
    case 4: return 6;
    default: return 1;
    }
}
int CodiceFunzioneLegno(const TAstaInfo& a)
{
    if (AstaVerticale(a))
        return 2;
    switch (a.Ruolo) {
    case 2: return 0;
    case 1: return 3;
    case 3: return 4;
    case 4: return 0;
    default: return 1;
    }
}

bool AstaDissipativa(const TAstaInfo& a, double qX, double qY, bool valutazione)
{
    if (a.EsclusaDissipativa1 || a.EsclusaDissipativa2)
        return false;
    return std::max(qX, qY) > 1.5 && !valutazione;
}

int CodiceNormaAcciaio(vantor::TNormativa norma, bool metodoVerifica)
{
    switch (norma) {
    case vantor::TNormativa::Norm0: return 2;
    case vantor::TNormativa::Norm1: return metodoVerifica ? 0 : 1;
    case vantor::TNormativa::Norm2:
    case vantor::TNormativa::Eurocodici: return 2;
    case vantor::TNormativa::DM2008: return 3;
    case vantor::TNormativa::DM2018: return 4;
    default: return 0;
    }
}
int TipoSezComposta(int c)
{
    switch (c) {
    case 1: return 5;
    case 2: return 3;
    case 3: return 2;
    default: return 0;
    }
}
int CodiceNormaLegno(vantor::TNormativa norma) { return norma == vantor::TNormativa::Eurocodici ? 1 : norma == vantor::TNormativa::DM2008 ? 0 : 2; }
bool FlagViscositaColonnaMista(vantor::TNormativa norma)
{
    return norma != vantor::TNormativa::Eurocodici && norma != vantor::TNormativa::DM2008 &&
           norma != vantor::TNormativa::DM2018;
}

int CodiceNormaColonnaMista(vantor::TNormativa norma) { return norma == vantor::TNormativa::Eurocodici ? 2 : norma == vantor::TNormativa::DM2008 ? 3 : 4; }
std::string NomeColonnaMista(int filo, const std::string& nomePiano)
{
    std::string s = std::to_string(filo) + " - " + nomePiano;
    // Cut at 30 characters, not inside a UTF-8 sequence.
    if (s.size() > 30) {
        std::size_t n = 30;
        while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
            --n;
        s.resize(n);
    }
    return s;
}

// ---------------------------------------------------------------------------
void ImpostaDatiPortanzaDefault(const TDatiDAN& predefinito, vantor::TNormativa codiceNorma, bool eseguiSoloApproccio2,
                                int codiceApproccio, TDatiDAN& out)
{
    out = predefinito;
    if (codiceNorma == vantor::TNormativa::Eurocodici)
        return;
    out.SoloApproccio2 = eseguiSoloApproccio2 && (codiceNorma == vantor::TNormativa::DM2008 || codiceNorma == vantor::TNormativa::DM2018);
    out.Gruppi = {{{1.0f, 1.0f, 1.0f, 1.0f},
                   {1.25f, 1.25f, 1.4f, 1.0f},
                   {codiceApproccio == 4 ? 1.0f : 1.8f, 1.0f, 0, 0},
                   {1.8f, 1.1f, 0, 0},
                   {2.3f, 1.1f, 0, 0},
                   {1.0f, 1.0f, 1.0f, 1.0f},
                   {1.7f, 1.45f, 1.6f, 1.6f},
                   {1.35f, 1.15f, 1.3f, 1.25f},
                   {1.35f, 1.15f, 1.3f, 1.25f}}};
    // Groups of two values keep the record's other two as they were.
    for (int g : {2, 3, 4})
        for (int i : {2, 3})
            out.Gruppi[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)] =
                predefinito.Gruppi[static_cast<std::size_t>(g)][static_cast<std::size_t>(i)];
}

} // namespace checkdata
