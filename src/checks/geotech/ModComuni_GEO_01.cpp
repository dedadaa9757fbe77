// Strata columns, their conversions and partial factors, and the outcome texts
// of the geotechnical checks.
#include "checks/geotech/ModComuni_GEO_01.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Flussi.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Strati.h"

namespace checks {

namespace {

constexpr double Gradi = 180.0 / std::numbers::pi;
constexpr double Radianti = std::numbers::pi / 180.0;
constexpr int MaxElementiFlusso = 100;

using S = vantor2::TStrato;

float Slot(const vantor2::TColStrato& c, int i, int k) { return c.Strati[i].Val[k]; }

} // namespace

// ---------------------------------------------------------------- outcomes

void IdentificaErroreGeotecnico(uint8_t codice, uint8_t tipo, std::string& testo)
{
    std::string suffisso;
    if (tipo == 1)
        suffisso = " (cond. A1+M1)";
    else if (tipo == 2)
        suffisso = " (cond. A2+M2)";
    static const char* const base[] = {
        "Verifica superata",
        "Il piano di posa va oltre la stratigrafia",
        "Verifica a capacità portante non superata",
        "Stratigrafia non assegnata o non corretta. Verifica non effettuata",
        "Verifica di portanza a breve termine non necessaria per terreni incoerenti",
    };
    static const char* const soli[] = {
        "Verifica cedimenti non superata",
        "Verifica cedimenti non superata per la combinazione rara",
        "Verifica cedimenti non superata per la combinazione frequente",
        "Verifica cedimenti non superata per la combinazione quasi permanente",
        "Eccentricità trasversale eccessiva.",
        "Pressione agente allo SLD eccessiva.",
        "Verifica dello spostamento residuo SLD non superata.",
    };
    if (codice <= 4)
        testo = std::string(base[codice]) + suffisso + ".";
    else if (codice <= 11)
        testo = soli[codice - 5];
}

// ---------------------------------------------------------------- columns

double TarrayColStra::ProfonditaBase() const
{
    return std::max(static_cast<double>(ProfPFond) - PosPianoPosa, 0.0);
}

void TarrayColStra::StreamScrive(vantor::TFlusso& f) const
{
    f.ScriviInteger(static_cast<int32_t>(Strati.size()));
    for (const auto& s : Strati) {
        vantor2::ImmagineDi(s).Scrivi(f);
    }
    f.ScriviBoolean(PresFalda);
    f.ScriviZeri(3);
    f.ScriviSingle(ProfFalda);
    f.ScriviSingle(PesoAcqua);
    f.ScriviSingle(ProfPFond);
    f.ScriviSingle(PosPianoPosa);
    f.ScriviSingle(Rqd);
}

void TarrayColStra::StreamLegge(vantor::TFlusso& f)
{
    const int32_t n = f.LeggiInteger();
    Strati.clear();
    // A count the writer never produces empties the column; the images that
    // follow are not skipped, so the rest of the record reads as it lies.
    if (n >= 1 && n <= MaxElementiFlusso) {
        if (f.Rimanenti() < static_cast<int64_t>(n) * static_cast<int64_t>(TColStra::Dimensione))
            throw vantor::EFileDanneggiato("Colonna stratigrafica danneggiata: strati oltre la fine del file");
        Strati.resize(static_cast<std::size_t>(n));
        for (auto& s : Strati) {
            vantor::TImmagineByte<TColStra::Dimensione> img;
            img.Leggi(f);
            s = vantor2::DaImmagine<TColStra>(img);
            // Bytes 58-59 are filler: the record reads the same whatever they hold.
        }
    }
    PresFalda = f.LeggiBoolean();
    f.Salta(3);
    ProfFalda = f.LeggiSingle();
    PesoAcqua = f.LeggiSingle();
    ProfPFond = f.LeggiSingle();
    PosPianoPosa = f.LeggiSingle();
    Rqd = f.LeggiSingle();
}

void ApplicaIncrementiCaratteristicheStrati(const TarrayColStra& sorgente, const TMatIncrCarMeccTerr& incrementi,
                                            TarrayColStra& destinazione)
{
    destinazione.PresFalda = sorgente.PresFalda;
    destinazione.ProfFalda = sorgente.ProfFalda;
    destinazione.PesoAcqua = sorgente.PesoAcqua;
    destinazione.ProfPFond = sorgente.ProfPFond;
    destinazione.PosPianoPosa = sorgente.PosPianoPosa;
    destinazione.Strati.resize(sorgente.Strati.size());
    for (int i = 1; i < static_cast<int>(incrementi.size()); ++i) {
        const TColStra& s = sorgente.Strato(i);
        const TIncrCarMeccTerr& k = vantor::At(incrementi, i);
        TColStra& d = destinazione.Strato(i);
        d.id = s.id;
        d.Sp = s.Sp;
        d.Ps = s.Ps;
        d.Psfalda = s.Psfalda;
        d.ni = s.ni;
        d.OCR = s.OCR;
        d.fi = s.fi * k.Inc_Fi;
        d.cdr = s.cdr * k.Inc_C;
        d.cndr = s.cndr * k.Inc_Cu;
        d.E = s.E * k.Inc_E;
        d.G = s.G * k.Inc_G;
        d.Eedo = s.Eedo * k.Inc_EEdo;
        d.Rp = s.Rp * k.Inc_Rp;
        d.Nspt = std::trunc(s.Nspt * k.Inc_Nspt);
    }
}

void ConvertiStratigrafiaInColonneStrati(const TMatColStra& sorgente, const TMatIncrCarMeccTerr& incrementi,
                                         TMatColStra& destinazione)
{
    destinazione.resize(sorgente.size());
    for (std::size_t i = 1; i < sorgente.size(); ++i) {
        if (sorgente[i].Strati.empty())
            continue;
        ApplicaIncrementiCaratteristicheStrati(sorgente[i], incrementi, destinazione[i]);
    }
}

void CostruisciColonnaStratiPlinto(const vantor2::TColStrato& colonna, TarrayColStra& destinazione)
{
    destinazione = TarrayColStra{};
    destinazione.PresFalda = colonna.PresFalda;
    destinazione.ProfFalda = colonna.ProfFalda;
    destinazione.PesoAcqua = 1000;
    destinazione.ProfPFond = colonna.PosPianoPosa;
    destinazione.PosPianoPosa = colonna.PosPianoPosa;
    destinazione.Rqd = colonna.Rqd;
    const int n = colonna.NumStrati;
    if (n > vantor2::TColStrato::MaxStrati)
        vantor::LanciaRangeError(n, 0, vantor2::TColStrato::MaxStrati);
    destinazione.Strati.resize(static_cast<std::size_t>(n) + 1);
    double fondo = 0;
    for (int i = 1; i <= n; ++i) {
        TColStra& d = destinazione.Strato(i);
        d.id = i;
        d.Sp = Slot(colonna, i, S::Spessore);
        d.Ps = Slot(colonna, i, S::PesoVolume);
        d.Psfalda = Slot(colonna, i, S::PesoVolumeSommerso);
        d.fi = Slot(colonna, i, S::AngoloAttrito);
        d.cdr = Slot(colonna, i, S::Coesione);
        d.cndr = Slot(colonna, i, S::CoesioneNonDrenata);
        d.E = Slot(colonna, i, S::ModuloElastico);
        d.ni = Slot(colonna, i, S::Poisson);
        d.G = Slot(colonna, i, S::ModuloTaglio);
        d.Eedo = Slot(colonna, i, S::ModuloEdometrico);
        d.OCR = Slot(colonna, i, S::OCR);
        d.Nspt = Slot(colonna, i, S::Nspt);
        d.Rp = Slot(colonna, i, S::ResistenzaPunta);
        fondo += d.Sp;
        d.BoolFalda = colonna.PresFalda && colonna.ProfFalda <= fondo;
        d.Tipo = (d.cdr <= 0 && d.cndr <= 0) ? 2 : 1;
    }
}

void CostruisciColonnaStratiDaTabella(int numStrati, const TMatStratigrafia& t, bool presFalda,
                                      TarrayColStra& destinazione, float posPianoPosa, float profPFond, float profFalda,
                                      double fattoreCu, double fattoreC, double fattoreTanFi, double moltFi,
                                      double moltPesi)
{
    if (numStrati < 0 || numStrati > 15)
        vantor::LanciaRangeError(numStrati, 0, 15);
    destinazione = TarrayColStra{};
    destinazione.PesoAcqua = 1000;
    destinazione.PosPianoPosa = posPianoPosa;
    destinazione.ProfPFond = profPFond;
    destinazione.ProfFalda = profFalda;
    destinazione.PresFalda = presFalda;
    destinazione.Strati.resize(static_cast<std::size_t>(numStrati) + 1);
    double fondo = 0;
    for (int i = 1; i <= numStrati; ++i) {
        const auto& r = t[i];
        TColStra& d = destinazione.Strato(i);
        d.id = i;
        d.Sp = r[2];
        fondo += r[2];
        // Without a water table no layer is submerged, whatever depth the
        // caller left in profFalda.
        d.BoolFalda = presFalda && profFalda < fondo;
        d.cdr = static_cast<float>(r[3] / fattoreC);
        d.cndr = static_cast<float>(r[9] / fattoreCu);
        d.E = r[1];
        d.Eedo = r[7];
        d.G = r[10];
        d.fi = static_cast<float>(std::atan(std::tan(r[4] * moltFi * Radianti) / fattoreTanFi) * Gradi);
        d.ni = r[11];
        d.Nspt = r[12];
        d.OCR = r[6];
        d.Ps = static_cast<float>(r[5] * moltPesi);
        if (d.BoolFalda)
            d.Psfalda = static_cast<float>(r[8] * moltPesi);
        d.Rp = r[13];
        d.Tipo = r[3] > 0 ? 1 : 2;
    }
}

int CopiaStratigrafiaInTabellaStrati(const vantor2::TColStrato& colonna, TMatStratigrafia& t, float& posPianoPosa,
                                     bool& presFalda, int& profFalda, double& niMedio, double& gMedio)
{
    posPianoPosa = colonna.PosPianoPosa;
    presFalda = colonna.PresFalda;
    profFalda = presFalda ? static_cast<int>(std::trunc(colonna.ProfFalda)) : 20000;
    const int n = colonna.NumStrati;
    if (n > 15)
        vantor::LanciaRangeError(n, 0, 15);
    double somSp = 0, somNi = 0, somG = 0;
    for (int i = 1; i <= n; ++i) {
        auto& r = t[i];
        r[1] = Slot(colonna, i, S::ModuloElastico);
        r[2] = Slot(colonna, i, S::Spessore);
        r[3] = Slot(colonna, i, S::Coesione);
        r[4] = Slot(colonna, i, S::AngoloAttrito);
        r[5] = Slot(colonna, i, S::PesoVolume);
        r[6] = Slot(colonna, i, S::OCR);
        r[7] = Slot(colonna, i, S::ModuloEdometrico);
        r[8] = Slot(colonna, i, S::PesoVolumeSommerso);
        r[9] = Slot(colonna, i, S::CoesioneNonDrenata);
        r[10] = Slot(colonna, i, S::ModuloTaglio);
        r[11] = Slot(colonna, i, S::Poisson);
        r[12] = Slot(colonna, i, S::Nspt);
        r[13] = Slot(colonna, i, S::ResistenzaPunta);
        const double sp = Slot(colonna, i, S::Spessore);
        somSp += sp;
        somNi += r[11] * sp;
        somG += r[10] * sp;
        // The pile and plinth calculations take the last layer as reaching far down.
        if (i == n)
            r[2] = 5000;
    }
    niMedio = somSp != 0 ? somNi / somSp : 0;
    gMedio = somSp != 0 ? somG / somSp : 0;
    return n;
}

void CostruisciStratigrafiaUtente(int numStrati, const TStratiUtente& strati, bool presFalda,
                                  vantor2::TColStrato& d, float profFalda, float ni, float G, float posPianoPosa)
{
    if (numStrati < 0 || numStrati > vantor2::TColStrato::MaxStrati)
        vantor::LanciaRangeError(numStrati, 0, vantor2::TColStrato::MaxStrati);
    d.Nome = "Strat_Utente";
    d.PresFalda = presFalda;
    d.ProfFalda = profFalda;
    d.NumStrati = static_cast<uint8_t>(numStrati);
    for (int i = 1; i <= numStrati; ++i) {
        const auto& v = strati[i];  // E, Sp, c, fi, γ, OCR
        auto& s = d.Strati[i];
        s.Nome = ("Strato n°" + std::to_string(i)).substr(0, 20);
        s.Simbolo = static_cast<uint8_t>(i - 1);
        s.Val[S::Spessore] = v[1];
        s.Val[S::PesoVolume] = v[4];
        s.Val[S::PesoVolumeSommerso] = std::max(v[4] - 1000.0f, 0.0f);
        s.Val[S::AngoloAttrito] = v[3];
        s.Val[S::Coesione] = v[2];
        s.Val[S::CoesioneNonDrenata] = v[2];
        s.Val[S::ModuloElastico] = v[0];
        s.Val[S::OCR] = v[5];
        s.Val[S::Poisson] = ni;
        s.Val[S::ModuloTaglio] = G;
        s.Val[S::ModuloEdometrico] = 0;
        s.Val[S::Nspt] = 0;
        s.Val[S::ResistenzaPunta] = 0;
    }
    d.PosPianoPosa = posPianoPosa;
}

void ApplicaCoefficientiParzialiStrati(bool fattoriUtente, int insiemeForzato, int insiemeCombinazione,
                                       TarrayColStra& d, const TarrayColStra& s, const TTabellaFattoriUtente& tabella)
{
    // γφ on tan φ, γc' on c', γcu on cu, γγ on the unit weight (NTC 2018 Tab. 6.2.II).
    double gFi = 1, gC = 1, gCu = 1, gGamma = 1;
    if (!fattoriUtente) {
        if (insiemeCombinazione == 2) {
            gFi = 1.25;
            gC = 1.25;
            gCu = 1.4;
        }
    } else {
        const int insieme = insiemeForzato != 0 ? insiemeForzato : insiemeCombinazione;
        const int base = insieme == 2 ? 29 : 0;
        gFi = vantor::At(tabella, base + 0);
        gC = vantor::At(tabella, base + 1);
        gCu = vantor::At(tabella, base + 2);
        gGamma = vantor::At(tabella, base + 3);
    }
    d.PesoAcqua = s.PesoAcqua;
    d.PresFalda = s.PresFalda;
    d.ProfFalda = s.ProfFalda;
    d.ProfPFond = s.ProfPFond;
    d.PosPianoPosa = s.PosPianoPosa;
    // The rock sets scale the capacity by RQD²: a factored copy without it
    // would carry nothing.
    d.Rqd = s.Rqd;
    d.Strati.resize(s.Strati.size());
    for (std::size_t i = 0; i < s.Strati.size(); ++i) {
        const TColStra& a = s.Strati[i];
        TColStra& b = d.Strati[i];
        b.BoolFalda = a.BoolFalda;
        b.Tipo = a.Tipo;
        b.id = a.id;
        b.Sp = a.Sp;
        b.Psfalda = a.Psfalda;
        b.E = a.E;
        b.ni = a.ni;
        b.G = a.G;
        b.Eedo = a.Eedo;
        b.OCR = a.OCR;
        b.cdr = static_cast<float>(a.cdr / gC);
        b.cndr = static_cast<float>(a.cndr / gCu);
        b.Ps = static_cast<float>(a.Ps / gGamma);
        b.fi = static_cast<float>(std::atan(std::tan(a.fi * Radianti) / gFi) * Gradi);
        b.Nspt = static_cast<float>(a.Nspt / gFi);
        b.Rp = static_cast<float>(a.Rp / gFi);
    }
}

uint8_t ControllaColonnaStrati(const TarrayColStra& colonna, std::string& messaggio)
{
    messaggio.clear();
    if (colonna.High() < 1) {
        messaggio = "La colonna stratigrafica non contiene strati.";
        return Codice(TEsitoGeotecnico::StratigrafiaNonValida);
    }
    for (int i = 1; i <= colonna.High(); ++i) {
        const double sp = colonna.Strato(i).Sp;
        // A layer without thickness would divide the weighted means by zero and
        // hide the layers below it from the influence zone.
        if (!(sp > 0)) {
            messaggio = "Lo strato " + std::to_string(i) + " della colonna stratigrafica ha spessore nullo o negativo.";
            return Codice(TEsitoGeotecnico::StratigrafiaNonValida);
        }
    }
    return Codice(TEsitoGeotecnico::Superata);
}

void PreparaStratiPerPortanza(int tipoAnalisi, bool drenata, const TarrayColStra& s, uint8_t& esito,
                              TarrayColStra& d)
{
    esito = 0;
    std::string motivo;
    if (const uint8_t e = ControllaColonnaStrati(s, motivo); e != 0) {
        esito = e;
        d = TarrayColStra{};
        return;
    }
    if (tipoAnalisi == 1 || drenata) {
        d = s;
    } else {
        d = TarrayColStra{};
        d.PresFalda = true;
        d.ProfFalda = 0;
        d.PesoAcqua = s.PesoAcqua;
        d.ProfPFond = s.ProfPFond;
        d.PosPianoPosa = s.PosPianoPosa;
        d.Rqd = s.Rqd;
        d.Strati.resize(s.Strati.size());
        const double base = static_cast<double>(s.ProfPFond) - s.PosPianoPosa;
        double cima = 0;
        for (int i = 1; i <= s.High(); ++i) {
            const TColStra& a = s.Strato(i);
            const double fondo = cima + a.Sp;
            if (vantor::Matematica::confrS(cima, s.ProfPFond, 2) <= 0 && vantor::Matematica::confrS(fondo, base, 2) > 0 &&
                vantor::Matematica::confrS(a.cndr, 0, 2) == 0) {
                esito = Codice(TEsitoGeotecnico::BreveTermineNonNecessaria);
                return;
            }
            TColStra b = a;
            b.fi = 0;
            b.cdr = a.cndr;
            d.Strato(i) = b;
            cima = fondo;
        }
    }
    if (d.High() >= 1) {
        TColStra& ultimo = d.Strato(d.High());
        ultimo.Sp = std::max(ultimo.Sp, 2000.0f);
    }
}

void ParametriStratoPianoPosa(const TarrayColStra& colonna, double& pesoSaturo, double& cu, double& c, double& fi)
{
    auto prendi = [&](int i) {
        const TColStra& s = colonna.Strato(i);
        pesoSaturo = s.Psfalda + 1000.0;
        cu = s.cndr;
        c = s.cdr;
        fi = s.fi;
    };
    prendi(1);
    const double base = colonna.ProfonditaBase();
    if (colonna.High() > 1 && base > colonna.Strato(1).Sp && std::fabs(base) >= 0.001) {
        double fondo = 0;
        for (int i = 1; i <= colonna.High(); ++i) {
            fondo += colonna.Strato(i).Sp;
            if (fondo >= base) {
                prendi(i);
                break;
            }
        }
    }
}

} // namespace checks
