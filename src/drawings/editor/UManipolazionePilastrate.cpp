#include "drawings/editor/UManipolazionePilastrate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UVerificheSLU2.h"
#include "drawings/editor/URipristinoArmature.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace drawings {

using checkdata::TColonna;
using checkdata::TColonnaPreFleSLU;
using checks::TArmInSezTrasv;

namespace {

constexpr std::size_t OffSezione(int s) { return TColonnaPreFleSLU::SezioniEx + 96 * static_cast<std::size_t>(s); }

TArmInSezTrasv LeggiSezione(const TColonna& c, int s)
{
    const auto pf = c.Mat_CA.PreFle(0);
    return TArmInSezTrasv::Leggi(pf.data() + OffSezione(s));
}

void ScriviSezione(TColonna& c, int s, const TArmInSezTrasv& a)
{
    auto pf = c.Mat_CA.PreFle(0);
    a.Scrivi(pf.data() + OffSezione(s));
}

checkdata::TStaffature LeggiStaffe(const TColonna& c)
{
    const auto t = c.Mat_CA.Taglio(0);
    return checkdata::TStaffature::Leggi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
}

void ScriviStaffe(TColonna& c, const checkdata::TStaffature& s)
{
    auto t = c.Mat_CA.Taglio(0);
    s.Scrivi(t.data() + checkdata::TColonnaTaglioSLU::Staffe);
}

int16_t LunghezzaMonconi(const TColonna& c, int s)
{
    return c.Mat_CA.Dati.Get<int16_t>(checkdata::TColonna_Mat_CA::LungMonc + 2 * static_cast<std::size_t>(s));
}

void ImpostaLunghezzaMonconi(TColonna& c, int s, int v)
{
    c.Mat_CA.Dati.Set<int16_t>(checkdata::TColonna_Mat_CA::LungMonc + 2 * static_cast<std::size_t>(s),
                               static_cast<int16_t>(v));
}

// Halves to the even number, as the inspectors round.
int Arrotonda(double v) { return static_cast<int>(std::nearbyint(v)); }

bool DiametroInElenco(int d, int minimo) { return d >= minimo && d <= 32 && d % 2 == 0; }

void Controlla(bool ok, const std::string& messaggio)
{
    if (!ok)
        throw vantor::EMovra(messaggio);
}

void ControllaDiametro(int d, int minimo, const char* voce)
{
    Controlla(DiametroInElenco(d, minimo), std::string("Diametro ") + voce + " non valido: " + std::to_string(d) +
                                               " mm (ammessi " + std::to_string(minimo) + ", " +
                                               std::to_string(minimo + 2) + " ... 32)");
}

void ControllaNumero(int n, int minimo, int massimo, const char* voce)
{
    Controlla(n >= minimo && n <= massimo, std::string("Numero ") + voce + " non valido: " + std::to_string(n) +
                                               " (ammessi da " + std::to_string(minimo) + " a " +
                                               std::to_string(massimo) + ")");
}

// The bar panel's values into the record: counts and diameters into all
// three sections, the stubs and their length into section `s` (the head's
// length above the head node: its depth added). Values as given (the
// callers check or clamp them).
void ScriviFerriSezione(TColonna& c, int s, const TFerriSezionePilastro& f, float nodo)
{
    for (int k = 0; k < 3; ++k) {
        auto a = LeggiSezione(c, k);
        a.NumFerriA1 = static_cast<uint8_t>(c.Forma == u'C' ? f.NumReggistaffe : std::max<int>(a.NumFerriA1, 4));
        a.DiamA1 = static_cast<uint8_t>(f.DiamReggistaffe);
        a.NumFerriContInf = a.NumFerriContSup = f.DirittiX;
        a.DiamCont = static_cast<uint8_t>(f.DiamX);
        a.NumFerriCD = f.DirittiY;
        a.DiamLaterali = static_cast<uint8_t>(f.DiamY);
        a.NumFerriEF = f.DirittiY2;
        a.DiamParete = static_cast<uint8_t>(f.DiamParete);
        a.Centratura = f.Centratura ? 1 : 0;
        a.CentraturaX = static_cast<uint8_t>(f.CentraturaX);
        a.CentraturaY = static_cast<uint8_t>(f.CentraturaY);
        if (k == s) {
            a.NumMonconiAB = f.MonconiX;
            a.NumMonconiCD = f.MonconiY;
            a.NumMonconiEF = f.MonconiY2;
        }
        ScriviSezione(c, k, a);
    }
    if (s != 1 && c.Forma != u'C')
        ImpostaLunghezzaMonconi(
            c, s, f.LunghezzaMonconi + (s == 0 ? Arrotonda(nodo) : 0));
}

} // namespace

TSessioneManipolazionePilastrata::TSessioneManipolazionePilastrata(const nubrel::TInputMovra& modello, int record,
                                                                   std::string base)
    : modello_(modello), base_(std::move(base))
{
    std::array<uint8_t, checks::DimRecordPilastrata> rec{};
    std::ifstream in(checkdata::NomeFileLavoro(".Pilastrate"), std::ios::binary);
    if (!in || record < 0 || !in.seekg(static_cast<std::streamoff>(record) * checks::DimRecordPilastrata) ||
        !in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size())))
        throw vantor::EMovra("La pilastrata " + std::to_string(record + 1) + " non è nel file delle pilastrate");
    const bool aperto = !checkdata::FileColonne().Aperto();
    if (aperto)
        TColonna::FileApri(false);
    struct TChiudi {
        bool a;
        ~TChiudi()
        {
            if (a)
                checkdata::FileColonne().Chiudi();
        }
    } chiudi{aperto};
    checks::CostruisciPilastrata(modello_, rec, dis_, checks::OpzioniFerriPilastrataPreferenze());
    colonne_.resize(dis_.Pil.size());
    lunghezze_.resize(dis_.Pil.size());
    for (std::size_t i = 0; i < dis_.Pil.size(); ++i) {
        const auto& p = dis_.Pil[i];
        if (p.NumColonna <= 0 || !p.MatCls)
            continue;
        colonne_[i] = std::make_unique<TColonna>();
        colonne_[i]->FileRead(p.NumColonna - 1, checkdata::FileColonne());
    }
    EseguiVerifichePilastrata();
}

TSessioneManipolazionePilastrata::~TSessioneManipolazionePilastrata() = default;

bool TSessioneManipolazionePilastrata::Modificabile(int i) const
{
    return i >= 0 && i < NumPil() && colonne_[static_cast<std::size_t>(i)] != nullptr;
}

int TSessioneManipolazionePilastrata::NumModificabili() const
{
    int n = 0;
    for (int i = 0; i < NumPil(); ++i)
        n += Modificabile(i) ? 1 : 0;
    return n;
}

const TColonna& TSessioneManipolazionePilastrata::Colonna(int i) const
{
    if (!Modificabile(i))
        throw vantor::EMovra("Il pilastro " + std::to_string(i + 1) + " della pilastrata non è modificabile");
    return *colonne_[static_cast<std::size_t>(i)];
}

TFerriSezionePilastro TSessioneManipolazionePilastrata::CaricaFerriSezione(int i, int s) const
{
    const TColonna& c = Colonna(i);
    if (s < 0 || s > 2)
        throw vantor::EMovra("Sezione " + std::to_string(s) + " inesistente (0 testa, 1 mezzeria, 2 piede)");
    const auto a = LeggiSezione(c, s);
    const auto a0 = LeggiSezione(c, 0);
    const auto st = LeggiStaffe(c);
    const float nodo = dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza;
    const float h = c.Luce - nodo;
    const char16_t forma = c.Forma;
    TFerriSezionePilastro f;
    f.VediNumero = forma == u'C';
    f.NumReggistaffe = a.NumFerriA1;
    f.DiamReggistaffe = a.DiamA1;
    f.VediX = forma != u'C';
    f.DirittiX = std::max(0, a.NumFerriContInf);
    f.VediMonconiX = s != 1 && f.VediX && st.NumBracciY == 2;
    f.MonconiX = a.NumMonconiAB;
    f.DiamX = a.DiamCont;
    f.VediY = forma != u'C';
    f.DirittiY = std::max(0, a.NumFerriCD);
    f.VediMonconiY = s != 1 && f.VediY && st.NumBracci == 2;
    f.MonconiY = a.NumMonconiCD;
    f.DiamY = a.DiamLaterali;
    f.VediY2 = forma == u'I';
    f.DirittiY2 = std::max(0, a.NumFerriEF);
    f.VediMonconiY2 = s != 1 && f.VediY2 && st.NumBracci == 2;
    f.MonconiY2 = a.NumMonconiEF;
    f.VediParete = forma != u'R' && forma != u'C';
    f.DiamParete = a.DiamParete;
    f.LunghezzaMax = std::max(1, Arrotonda(h / 3.0));
    f.VediLunghezza = s != 1 && forma != u'C';
    f.LunghezzaMonconi = LunghezzaMonconi(c, s) - (s == 0 ? Arrotonda(nodo) : 0);
    f.Centratura = a0.Centratura != 0;
    f.CentraturaX = a0.CentraturaX;
    f.VediCentraturaX = st.NumBracciY == 2;
    f.CentraturaY = a0.CentraturaY;
    f.VediCentraturaY = st.NumBracci == 2;
    return f;
}

void TSessioneManipolazionePilastrata::AggiornaFerriSezione(int i, int s, const TFerriSezionePilastro& f)
{
    TColonna prova = Colonna(i);
    if (s < 0 || s > 2)
        throw vantor::EMovra("Sezione " + std::to_string(s) + " inesistente (0 testa, 1 mezzeria, 2 piede)");
    // The inspector's item limits: a value outside them never reaches the
    // record (the record's fields are bytes and 16-bit lengths).
    if (prova.Forma == u'C')
        ControllaNumero(f.NumReggistaffe, 4, 255, "di reggistaffe");
    ControllaDiametro(f.DiamReggistaffe, 8, "dei reggistaffe");
    ControllaNumero(f.DirittiX, 0, 50, "di ferri diritti in direzione X");
    ControllaNumero(f.DirittiY, 0, 50, "di ferri diritti in direzione Y");
    ControllaNumero(f.DirittiY2, 0, 50, "di ferri diritti in direzione Y2");
    ControllaNumero(f.MonconiX, 0, 50, "di monconi in direzione X");
    ControllaNumero(f.MonconiY, 0, 50, "di monconi in direzione Y");
    ControllaNumero(f.MonconiY2, 0, 50, "di monconi in direzione Y2");
    if (f.DirittiX + f.MonconiX > 0)
        ControllaDiametro(f.DiamX, 8, "dei ferri in direzione X");
    if (f.DirittiY + f.MonconiY + f.DirittiY2 + f.MonconiY2 > 0)
        ControllaDiametro(f.DiamY, 8, "dei ferri in direzione Y");
    if (f.DiamParete != 0)
        ControllaDiametro(f.DiamParete, 8, "dei ferri di parete");
    ControllaNumero(f.CentraturaX, 0, 250, "di millimetri di centrifugazione in direzione X");
    ControllaNumero(f.CentraturaY, 0, 250, "di millimetri di centrifugazione in direzione Y");
    const auto attuale = CaricaFerriSezione(i, s);
    if (s != 1 && prova.Forma != u'C' && f.MonconiX + f.MonconiY + f.MonconiY2 > 0)
        Controlla(f.LunghezzaMonconi >= 1 && f.LunghezzaMonconi <= attuale.LunghezzaMax,
                  "Lunghezza dei monconi non valida: " + std::to_string(f.LunghezzaMonconi) + " cm (ammessa da 1 a " +
                      std::to_string(attuale.LunghezzaMax) + " cm, un terzo della luce netta)");
    ScriviFerriSezione(prova, s, f, dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza);
    *colonne_[static_cast<std::size_t>(i)] = prova;
    FlagModifiche = true;
    RiportaNellaPilastrata(i);
    EseguiVerifichePilastrata();
}

checks::TPilastrataDis TSessioneManipolazionePilastrata::AnteprimaFerriSezione(int i, int s,
                                                                             const TFerriSezionePilastro& f) const
{
    TColonna prova = Colonna(i);
    if (s < 0 || s > 2)
        throw vantor::EMovra("Sezione " + std::to_string(s) + " inesistente (0 testa, 1 mezzeria, 2 piede)");
    auto g = f;
    // Within the fields' widths: the preview shows what the panel holds,
    // the checks come with "Aggiorna".
    for (int* v : {&g.NumReggistaffe, &g.DiamReggistaffe, &g.DiamX, &g.DiamY, &g.DiamParete, &g.CentraturaX,
                   &g.CentraturaY})
        *v = std::clamp(*v, 0, 255);
    for (int* v : {&g.DirittiX, &g.MonconiX, &g.DirittiY, &g.MonconiY, &g.DirittiY2, &g.MonconiY2})
        *v = std::clamp(*v, 0, 50);
    g.LunghezzaMonconi = std::clamp(g.LunghezzaMonconi, 0, 10000);
    ScriviFerriSezione(prova, s, g, dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza);
    checks::TPilastrataDis d = dis_;
    for (int k = 0; k < 3; ++k)
        d.Pil[static_cast<std::size_t>(i)].Sezioni[static_cast<std::size_t>(k)] = LeggiSezione(prova, k);
    return d;
}

TStaffePilastro TSessioneManipolazionePilastrata::CaricaStaffePilastro(int i) const
{
    const TColonna& c = Colonna(i);
    const auto st = LeggiStaffe(c);
    const float nodo = dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza;
    TStaffePilastro s;
    s.Luce = c.Luce - nodo;
    s.Diametro = st.Dia;
    s.BracciX = st.NumBracci;
    s.BracciY = st.NumBracciY;
    s.NumBlocchi = std::clamp<int>(st.NumBlocchi, 1, 3);
    for (int b = 1; b <= s.NumBlocchi; ++b) {
        s.Lunghezza[static_cast<std::size_t>(b - 1)] = st.LunghezzaTratto(b) / 10.0f;
        s.Passo[static_cast<std::size_t>(b - 1)] = st.Passo(b) / 10.0f;
    }
    s.AeCUguali = s.NumBlocchi == 3 && std::lround(s.Lunghezza[0] * 10) == std::lround(s.Lunghezza[2] * 10);
    return s;
}

void TSessioneManipolazionePilastrata::AggiornaStaffePilastro(int i, const TStaffePilastro& s)
{
    TColonna prova = Colonna(i);
    ControllaNumero(s.NumBlocchi, 1, 3, "di blocchi");
    ControllaDiametro(s.Diametro, 6, "delle staffe");
    Controlla(s.BracciX >= 2 && s.BracciX <= 10 && s.BracciX % 2 == 0,
              "Numero di bracci in X non valido: " + std::to_string(s.BracciX) + " (ammessi 2, 4, 6, 8, 10)");
    Controlla(s.BracciY >= 2 && s.BracciY <= 10 && s.BracciY % 2 == 0,
              "Numero di bracci in Y non valido: " + std::to_string(s.BracciY) + " (ammessi 2, 4, 6, 8, 10)");
    const float luce = prova.Luce - dis_.Nodi[static_cast<std::size_t>(i) + 1].Altezza;
    const float la = s.Lunghezza[0];
    const float lc = s.NumBlocchi > 2 ? (s.AeCUguali ? la : s.Lunghezza[2]) : 0.0f;
    // Compared to two decimals.
    Controlla(std::lround((la + lc) * 100.0) <= std::lround(luce * 100.0),
              "La lunghezza  della dei singoli tratti non deve superare la luce totale");
    const float lb = luce - la - lc;
    const std::array<float, 3> lung{la, lb, lc};
    const std::array<float, 3> passo{s.Passo[0], s.Passo[1], s.NumBlocchi > 2 && s.AeCUguali ? s.Passo[0] : s.Passo[2]};
    for (int b = 0; b < s.NumBlocchi; ++b) {
        const auto k = static_cast<std::size_t>(b == 1 && s.NumBlocchi == 2 ? 1 : b);
        // With two blocks the second is B, what A leaves.
        const float l = s.NumBlocchi == 1 ? la : (s.NumBlocchi == 2 && b == 1 ? luce - la : lung[k]);
        Controlla(l > 0 && passo[k] > 0, "Inserire un valore positivo per il passo di ogni tratto");
    }
    const auto vecchie = LeggiStaffe(prova);
    const int vecchiX = vecchie.NumBracci, vecchiY = vecchie.NumBracciY;
    // The ties become the user's (diameter, legs, spacings): the check run
    // checks them from now on instead of designing its own, within its
    // own limits (refused with its message otherwise).
    {
        checks::TStaffeElementoCA date;
        date.Diametro = s.Diametro;
        date.Bracci = s.BracciX;
        date.BracciY = s.BracciY;
        date.NumZone = s.NumBlocchi;
        for (std::size_t b = 0; b < 3; ++b)
            date.Passi[b] = passo[b] * 10;
        date.Date = true;
        checks::ImpostaStaffeColonnaCA(prova, date);
    }
    auto st = LeggiStaffe(prova);
    st.Dia = static_cast<uint8_t>(s.Diametro);
    st.NumBlocchi = s.NumBlocchi;
    st.NumBracci = static_cast<uint8_t>(s.BracciX);
    st.NumBracciY = static_cast<uint8_t>(s.BracciY);
    for (int k = 0; k < 3; ++k) {
        auto a = LeggiSezione(prova, k);
        a.BracciY = static_cast<uint8_t>(s.BracciY - 2);
        a.BracciX = static_cast<uint8_t>(s.BracciX - 2);
        a.NumFerriContInf = std::max(0, a.NumFerriContInf + vecchiY - s.BracciY);
        a.NumFerriCD = std::max(0, a.NumFerriCD + vecchiX - s.BracciX);
        a.NumFerriEF = std::max(0, a.NumFerriEF + vecchiX - s.BracciX);
        ScriviSezione(prova, k, a);
    }
    // Blocks in mm from the head down; the foot block ends at 0.
    if (s.NumBlocchi == 1) {
        st.SetZona(1, passo[0] * 10, la * 10);
    } else if (s.NumBlocchi == 2) {
        st.SetZona(1, passo[0] * 10, la * 10);
        st.SetZona(2, passo[1] * 10, (luce - la) * 10);
    } else {
        st.SetZona(1, passo[0] * 10, la * 10);
        st.SetZona(2, passo[1] * 10, lb * 10);
        st.SetZona(3, passo[2] * 10, lc * 10);
        const float fine = 0;
        std::memcpy(st.Sect[2].data() + checkdata::TStaffature::OffAscissaFine, &fine, sizeof fine);
    }
    ScriviStaffe(prova, st);
    // The block lengths stay the user's across the checks (the checker lays
    // its own zones again).
    auto& l = lunghezze_[static_cast<std::size_t>(i)];
    l.clear();
    for (int b = 1; b <= s.NumBlocchi; ++b)
        l.push_back(st.LunghezzaTratto(b));
    *colonne_[static_cast<std::size_t>(i)] = prova;
    FlagModifiche = true;
    RiportaNellaPilastrata(i);
    EseguiVerifichePilastrata();
}

void TSessioneManipolazionePilastrata::RiportaNellaPilastrata(int i)
{
    auto& p = dis_.Pil[static_cast<std::size_t>(i)];
    const TColonna& c = *colonne_[static_cast<std::size_t>(i)];
    for (int s = 0; s < 3; ++s)
        p.Sezioni[static_cast<std::size_t>(s)] = LeggiSezione(c, s);
    const auto st = LeggiStaffe(c);
    if (st.NumBlocchi >= 1 && st.NumBlocchi <= 3)
        p.Staffe = st;
    checks::GeneraFerriPilastrata(dis_, checks::OpzioniFerriPilastrataPreferenze());
}

void TSessioneManipolazionePilastrata::EseguiVerifichePilastrata()
{
    esiti_.assign(dis_.Pil.size(), {});
    for (int i = 0; i < NumPil(); ++i) {
        if (!Modificabile(i))
            continue;
        auto& e = esiti_[static_cast<std::size_t>(i)];
        auto& c = *colonne_[static_cast<std::size_t>(i)];
        try {
            const auto r = checks::RiverificaColonna(modello_, c, base_);
            e.Messaggio = r.Messaggio;
            if (!r.Record) {
                e.Ok = false;
                continue;
            }
            c = *r.Record;
            if (const auto& l = lunghezze_[static_cast<std::size_t>(i)]; !l.empty()) {
                auto st = LeggiStaffe(c);
                for (int b = 1; b <= static_cast<int>(l.size()) && b <= st.NumBlocchi; ++b)
                    st.SetZona(b, st.Passo(b), l[static_cast<std::size_t>(b - 1)]);
                if (st.NumBlocchi == 3) {
                    const float fine = 0;
                    std::memcpy(st.Sect[2].data() + checkdata::TStaffature::OffAscissaFine, &fine, sizeof fine);
                }
                ScriviStaffe(c, st);
            }
            e.Verificato = true;
            e.Ok = c.EsitoVerifica == checkdata::EV_OK || c.EsitoVerifica == checkdata::EV_OKNOGRAF;
            const auto pf = c.Mat_CA.PreFle(0);
            // The results run foot, mid-height, head; the sections head first.
            for (int k = 0; k < 3; ++k) {
                const int s = 2 - k;
                const auto off = TColonnaPreFleSLU::ValResSezTrave + 140 * static_cast<std::size_t>(k);
                const bool scritta = pf.SezioneScritta(TColonnaPreFleSLU::ValResSezTrave, k);
                e.SezioneAttiva[static_cast<std::size_t>(s)] = scritta;
                const float sf = scritta ? pf.Get<float>(off + checks::MomRes::CoeffSic) : 0.0f;
                e.S[static_cast<std::size_t>(s)] = sf;
                e.SezioneOk[static_cast<std::size_t>(s)] = scritta && sf >= 1.0f;
            }
        } catch (const std::exception& ex) {
            e.Verificato = false;
            e.Ok = false;
            e.Messaggio = ex.what();
        }
    }
}

void TSessioneManipolazionePilastrata::Salva()
{
    std::vector<TColonnaModificata> pezzi;
    for (int i = 0; i < NumPil(); ++i)
        if (Modificabile(i))
            pezzi.push_back({dis_.Pil[static_cast<std::size_t>(i)].NumColonna, colonne_[static_cast<std::size_t>(i)].get()});
    SalvaColonneModificate(pezzi);
    FlagModifiche = false;
}

} // namespace drawings
