#include "modules/sitas/UDatiSITAS.h"

#include <string>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace sitas {

namespace {

std::string Punti(int n) { return std::string(static_cast<std::size_t>(n), '.'); }

// One walk over the fields in their order on disk, shared by the reader and
// the writer so that the two can never disagree on the layout. The first two
// fields are walked only in the current form.
template <class V>
void Campi(TDatiSITAS& d, V& v, bool conIntestazione)
{
    if (conIntestazione) {
        v.Intero(d.Versione);
        v.Testo(d.NumeroRegolamento, 10);
    }
    v.Testo(d.DataRegolamento, 50);
    v.Testo(d.Comune, 200);
    v.Testo(d.Municipio, 100);
    v.Testo(d.SottoZona, 2);
    v.Testo(d.CaricoNeve, 10);
    v.Testo(d.CaricoVento, 10);
    v.Testo(d.AzioneTermica, 10);
    v.Testo(d.CarichiEccezionali, 255);
    v.Testo(d.PaginaCombinazioniSLE, 50);
    v.Testo(d.PaginaCombinazioniSLV, 50);
    v.Logico(d.SezioneStratigrafica);
    v.Logico(d.IndaginiCertificate);
    v.Logico(d.ProveSottosuolo);
    v.Logico(d.IndaginiGeotecniche);
    v.Logico(d.IndaginiGeofisicheDirette);
    v.Logico(d.IndaginiGeofisicheIndirette);
    v.Testo(d.Vs30, 10);
    v.Testo(d.NSPT30, 10);
    v.Testo(d.CuNonDrenata, 10);
    v.Testo(d.RapportoAltezze, 10);
    v.Intero(d.NumCampateX);
    v.Intero(d.NumCampateY);
    v.Testo(d.PaginaGerarchiaCA, 10);
    v.Testo(d.PaginaGerarchiaAcciaio, 10);
    v.Testo(d.PaginaGerarchiaMuratura, 10);
    v.Testo(d.QuotaZeroSismico, 50);
    v.Logico(d.CopertureSpingenti);
    v.Testo(d.PaginaVerificheSLD, 10);
    v.Testo(d.PaginaVerificheSLV, 10);
    v.Testo(d.PaginaVerificheSLC, 10);
    v.Logico(d.ProvvedimentiTamponature);
    v.Testo(d.TestoTamponature, 255);
    v.Testo(d.PaginaStruttureSecondarie, 10);
    v.Byte(d.Riservato1);
    v.Byte(d.UnitaStrutturaleNo);
    v.Byte(d.LivelloConoscenza);
    v.Byte(d.VoceConoscenza);
    v.Logico(d.CarichiVerticaliAntePositiva);
    v.Logico(d.CarichiVerticaliPostPositiva);
    v.Testo(d.PGAAnteOperam, 10);
    v.Testo(d.PGAPostOperam, 10);
    v.Testo(d.RaffrontoAntePost1, 255);
    v.Testo(d.RaffrontoAntePost2, 255);
    v.Testo(d.GiustificazioneQ, 255);
    v.Testo(d.Riservato2, 10);
    v.Logico(d.ConfigurazioneDeformate);
    v.Logico(d.RappresentazioneSollecitazioni);
    v.Logico(d.ConfrontiEffettuati);
    v.Testo(d.TestoConfronti, 255);
    v.Logico(d.ControlliSvolti);
    for (auto& t : d.TestoControlli) v.Testo(t, 255);
    v.Logico(d.IllustrazioneEsiti);
    for (auto& t : d.TestoIllustrazione) v.Testo(t, 255);
    v.Logico(d.Comparazione);
    for (auto& t : d.TestoComparazione) v.Testo(t, 255);
    v.Logico(d.Giudizio);
    for (auto& t : d.TestoGiudizio) v.Testo(t, 255);
}

struct TScrittore {
    vantor::TFlusso& f;
    void Intero(int32_t& x) { f.ScriviInteger(x); }
    void Byte(uint8_t& x) { f.ScriviByte(x); }
    void Logico(bool& x) { f.ScriviBoolean(x); }
    void Testo(std::string& s, int n) { f.ScriviShortString(s, n); }
};

struct TLettore {
    vantor::TFlusso& f;
    void Intero(int32_t& x) { x = f.LeggiInteger(); }
    void Byte(uint8_t& x) { x = f.LeggiByte(); }
    void Logico(bool& x) { x = f.LeggiBoolean(); }
    void Testo(std::string& s, int n) { s = f.LeggiShortString(n); }
};

} // namespace

void DatiSITASPredefiniti(TDatiSITAS& d)
{
    d = TDatiSITAS{};
    d.Versione = 1;
    d.NumeroRegolamento = Punti(8);
    d.DataRegolamento = Punti(19);
    d.Comune = Punti(19);
    d.Municipio = Punti(19);
    d.SottoZona = Punti(2);
    d.CaricoNeve = d.CaricoVento = d.AzioneTermica = Punti(9);
    d.CarichiEccezionali = Punti(19);
    d.PaginaCombinazioniSLE = d.PaginaCombinazioniSLV = Punti(9);
    d.Vs30 = d.NSPT30 = Punti(9);
    d.CuNonDrenata = d.RapportoAltezze = Punti(10);
    d.PaginaGerarchiaCA = d.PaginaGerarchiaAcciaio = d.PaginaGerarchiaMuratura = Punti(9);
    d.QuotaZeroSismico = Punti(19);
    d.PaginaVerificheSLD = d.PaginaVerificheSLV = d.PaginaVerificheSLC = Punti(9);
    d.TestoTamponature = Punti(19);
    d.PaginaStruttureSecondarie = Punti(9);
    d.PGAAnteOperam = d.PGAPostOperam = Punti(10);
    d.RaffrontoAntePost1 = d.RaffrontoAntePost2 = Punti(19);
    d.GiustificazioneQ = Punti(19);
    d.Riservato2 = Punti(9);
    d.TestoConfronti = Punti(19);
    d.TestoControlli = {Punti(19), Punti(19), ""};
    d.TestoIllustrazione = {Punti(19), Punti(19), ""};
    d.TestoComparazione = {Punti(19), Punti(19)};
    d.TestoGiudizio = {Punti(19), Punti(19), ""};
}

TDatiSITAS DatiSITASPredefiniti()
{
    TDatiSITAS d;
    DatiSITASPredefiniti(d);
    return d;
}

std::filesystem::path FileSITAS(const std::filesystem::path& base)
{
    return std::filesystem::path(base.string() + ".sitas");
}

void LeggiFileSITAS(TDatiSITAS& d, const std::filesystem::path& base)
{
    const auto file = FileSITAS(base);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        DatiSITASPredefiniti(d);
        return;
    }
    const std::string nome = file.filename().string();
    vantor::TFlussoMemoria f(vantor::CaricaFile(file));
    const auto n = static_cast<std::size_t>(f.Dimensione());
    // Only the two sizes the program ever wrote are whole records: any other
    // is a cut or padded file, whose fields would be read out of place.
    if (n != DimensioneFileSITAS && n != DimensioneFileSITASVecchio)
        throw vantor::EFileDanneggiato("Il file dei dati OpenGenio " + nome + " è danneggiato (" + std::to_string(n) +
                                       " byte invece di " + std::to_string(DimensioneFileSITAS) +
                                       "): i dati non sono stati letti");
    // Read into a copy: a refused file leaves the record as it was.
    TDatiSITAS r = DatiSITASPredefiniti();
    TLettore l{f};
    if (n == DimensioneFileSITASVecchio) {
        Campi(r, l, false);
        r.Versione = 0;
    } else {
        Campi(r, l, true);
        if (r.Versione > VersioneFileSITAS)
            throw vantor::EVersioneFile("Il file dei dati OpenGenio " + nome + " è stato scritto da una versione più recente del programma (versione " +
                                        std::to_string(r.Versione) + "): i dati non sono stati letti");
        if (r.Versione < 1)
            throw vantor::EFileDanneggiato("Il file dei dati OpenGenio " + nome + " è danneggiato (versione " +
                                           std::to_string(r.Versione) + "): i dati non sono stati letti");
    }
    d = std::move(r);
}

void ScriviFileSITAS(TDatiSITAS& d, const std::filesystem::path& base)
{
    TDatiSITAS r = d;
    r.Versione = VersioneFileSITAS;
    vantor::TFlussoMemoria f;
    TScrittore s{f};
    Campi(r, s, true);
    f.SalvaSuFile(FileSITAS(base));
    d.Versione = VersioneFileSITAS;
}

TDatiSITAS& DatiSITAS()
{
    static TDatiSITAS d = DatiSITASPredefiniti();
    return d;
}

} // namespace sitas
