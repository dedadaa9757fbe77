// The re-check of one element from its result window: the family's checker
// of the check run on a copy of the record shown, written back only when
// the user confirms.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UArmInSezTrasv.h"
#include "checks/UFerriFacceCampata.h"
#include "checks/URisultatiElementi.h"
#include "checks/URisultatiElementi_Pareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace checks {

namespace {

// The envelope the check run takes for the whole model.
uint8_t InviluppoBaseRiverifica(const nubrel::TInputMovra& m)
{
    return m.DatiGenModello.StrutturaDatiGenerali.Codici.MetodoVerifica != 0 ? 5 : 0;
}

// The record files of `base` for the time of one call (the program's own
// working name is put back after).
class TBaseRiverifica {
public:
    explicit TBaseRiverifica(const std::filesystem::path& base) : vecchia_(checkdata::NomeFileTmp())
    {
        if (vecchia_ != base)
            checkdata::ImpostaNomeFileTmp(base);
    }
    ~TBaseRiverifica()
    {
        if (checkdata::NomeFileTmp() != vecchia_)
            checkdata::ImpostaNomeFileTmp(vecchia_);
    }
    TBaseRiverifica(const TBaseRiverifica&) = delete;
    TBaseRiverifica& operator=(const TBaseRiverifica&) = delete;

private:
    std::filesystem::path vecchia_;
};

template <class R, class F>
TRiverifica<R> RiverificaElemento(const nubrel::TInputMovra& m, const R& rec, const std::string& base,
                                  TTipoFaseVerifica fase, F verifica)
{
    TRiverifica<R> out;
    out.Record = std::make_shared<R>(rec);
    TBaseRiverifica b(base);
    TRisorseVerifica r(m, FileCalcoloRisultati(base), InviluppoBaseRiverifica(m), fase);
    const auto reg = TRegistroVerificatori::Predefinito();
    const auto e = verifica(*out.Record, r, reg);
    out.Esito = e.Esito;
    out.Messaggio = !e.Messaggio.empty() ? e.Messaggio : e.Motivo;
    return out;
}

template <class R>
void SalvaElementoRisultati(checkdata::TFileRisultati& file, const std::filesystem::path& base, int64_t indice,
                            R& rec, const char* famiglia)
{
    if (file.Aperto())
        throw vantor::EMovra(std::string("Archivio delle ") + famiglia +
                             " in uso da una verifica in corso: riprovare al termine.");
    TBaseRiverifica b(base);
    {
        checkdata::TAperturaAutomatica a(file);
        if (indice < 0 || indice >= file.Conteggio())
            throw vantor::EMovra("Elemento " + std::to_string(indice + 1) + " assente dai risultati delle " +
                                 famiglia + ": risultato non salvato.");
    }
    rec.FileWrite(indice);
}

void ControllaDiametroModificato(int d, const std::string& cosa)
{
    if (d < 6 || d > 40)
        throw vantor::EMovra("Diametro " + cosa + " di " + std::to_string(d) +
                             " mm fuori dai limiti 6-40 mm: armature non modificate.");
}

void ControllaNumeroModificato(int n, int minimo, const std::string& cosa)
{
    if (n < minimo || n > 40)
        throw vantor::EMovra("Numero di barre " + cosa + " (" + std::to_string(n) + ") fuori dai limiti " +
                             std::to_string(minimo) + "-40: armature non modificate.");
}

// The bars of an edited section keep a clear distance of at least the
// larger bar and 2 cm (EN 1992-1-1 8.2(2)).
void ControllaInterferriModificati(const quarnet::TSezioneNew& sez)
{
    for (std::size_t i = 0; i < sez.Ferri.size(); ++i)
        for (std::size_t j = i + 1; j < sez.Ferri.size(); ++j) {
            const auto& f = sez.Ferri[i];
            const auto& g = sez.Ferri[j];
            const double luce = std::hypot(double(f.X) - g.X, double(f.Y) - g.Y) - (f.DiamNom + g.DiamNom) / 20.0;
            const double minimo = std::max({f.DiamNom / 10.0, g.DiamNom / 10.0, 2.0});
            if (luce < minimo - 1e-4)
                throw vantor::EMovra("Le barre non entrano nella sezione: distanza netta di " +
                                     std::to_string(static_cast<int>(std::lround(luce * 10))) + " mm, minimo " +
                                     std::to_string(static_cast<int>(std::lround(minimo * 10))) +
                                     " mm. Armature non modificate.");
        }
}

} // namespace

TRiverifica<checkdata::TColonna> RiverificaColonna(const nubrel::TInputMovra& m, const checkdata::TColonna& c,
                                                    const std::string& base)
{
    return RiverificaElemento(m, c, base, TTipoFaseVerifica::FaseVerColonne,
                              [](checkdata::TColonna& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaColonna(r, ris, reg);
                              });
}

TRiverifica<checkdata::TCampata> RiverificaCampata(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                    const std::string& base)
{
    return RiverificaElemento(m, c, base,
                              c.Forma == u'F' ? TTipoFaseVerifica::FaseVerCampateFond
                                              : TTipoFaseVerifica::FaseVerCampateElev,
                              [](checkdata::TCampata& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaCampata(r, ris, reg);
                              });
}

TRiverifica<checkdata::TParete> RiverificaParete(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                                  const std::string& base)
{
    return RiverificaElemento(m, p, base, TTipoFaseVerifica::FaseVerPareti,
                              [](checkdata::TParete& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaParete(r, ris, reg);
                              });
}

TArmaturaPilastro ArmaturaColonnaCA(const checkdata::TColonna& c)
{
    const auto pf = c.Mat_CA.PreFle(0);
    const auto s = TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96);
    if (!(s.NumFerriA1 > 0 && s.DiamA1 > 0))
        throw vantor::EMovra("Armature della colonna non registrate: eseguire le verifiche");
    TArmaturaPilastro a;
    a.DiamSpigoli = s.DiamA1;
    a.NumLato1 = s.NumFerriContInf;
    a.DiamLato1 = s.DiamCont;
    a.NumLato2 = s.NumFerriCD / 2;
    a.DiamLato2 = s.DiamLaterali;
    a.BracciIntermedi1 = s.BracciX;
    a.BracciIntermedi2 = s.BracciY;
    return a;
}

void ImpostaArmaturaColonnaCA(const nubrel::TInputMovra& m, checkdata::TColonna& c, const TArmaturaPilastro& a)
{
    ControllaDiametroModificato(a.DiamSpigoli, "delle barre d'angolo");
    ControllaNumeroModificato(a.NumLato1, 0, "dei lati paralleli a x");
    ControllaNumeroModificato(a.NumLato2, 0, "dei lati paralleli a y");
    if (a.NumLato1 > 0)
        ControllaDiametroModificato(a.DiamLato1, "delle barre dei lati paralleli a x");
    if (a.NumLato2 > 0)
        ControllaDiametroModificato(a.DiamLato2, "delle barre dei lati paralleli a y");
    checkdata::TColonna prova = c;
    auto pf = prova.Mat_CA.PreFle(0);
    for (std::size_t k = 0; k < 3; ++k) {
        uint8_t* p = pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * k;
        auto s = TArmInSezTrasv::Leggi(p);
        s.NumFerriA1 = 4;
        s.DiamA1 = a.DiamSpigoli;
        s.NumFerriContInf = s.NumFerriContSup = a.NumLato1;
        s.DiamCont = a.NumLato1 > 0 ? a.DiamLato1 : a.DiamSpigoli;
        s.NumFerriCD = 2 * a.NumLato2;
        s.DiamLaterali = a.NumLato2 > 0 ? a.DiamLato2 : a.DiamSpigoli;
        s.Scrivi(p);
    }
    // The bars laid as the check lays them must keep their clear distance.
    ControllaInterferriModificati(SezioneColonnaCAVerificata(m, prova, 1).Sezione);
    c = prova;
}

TFerriFacceSezione FerriSezioneCampataCA(const checkdata::TCampata& c, int k)
{
    const auto f = FerriFacceEntrataCampata(c, k);
    if (!f || !PosizioneEntrataCampata(c, k))
        throw vantor::EMovra("Armature della sezione non registrate: eseguire le verifiche");
    return *f;
}

void ImpostaFerriSezioneCampataCA(const nubrel::TInputMovra& m, checkdata::TCampata& c, int k,
                                  const TFerriFacceSezione& f)
{
    ControllaNumeroModificato(f.NumInf, 2, "inferiori");
    ControllaNumeroModificato(f.NumSup, 2, "superiori");
    ControllaDiametroModificato(f.DiamInf, "delle barre inferiori");
    ControllaDiametroModificato(f.DiamSup, "delle barre superiori");
    const auto pos = PosizioneEntrataCampata(c, k);
    auto tab = LeggiFerriFacceCampata(c);
    if (!pos || pos->first >= static_cast<int>(tab.size()) ||
        pos->second >= static_cast<int>(tab[static_cast<std::size_t>(pos->first)].size()))
        throw vantor::EMovra("Armature della sezione non registrate: eseguire le verifiche");
    auto& s = tab[static_cast<std::size_t>(pos->first)][static_cast<std::size_t>(pos->second)];
    s.NumInf = f.NumInf;
    s.DiamInf = f.DiamInf;
    s.NumSup = f.NumSup;
    s.DiamSup = f.DiamSup;
    s.AreaInf = AreaFerriFaccia(f.NumInf, f.DiamInf);
    s.AreaSup = AreaFerriFaccia(f.NumSup, f.DiamSup);
    // Edited, every section's bars are the user's: the check run checks
    // them where they lie and designs nothing.
    for (auto& e : tab)
        for (auto& x : e)
            x.Origine = TOrigineFerriFacce::Date;
    checkdata::TCampata prova = c;
    AggiornaFerriFacceCampata(prova, tab);
    ControllaInterferriModificati(SezioneCampataCAVerificata(m, prova, k).Sezione);
    c = prova;
}

void SalvaColonnaRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TColonna& c)
{
    SalvaElementoRisultati(checkdata::FileColonne(), base, indice, c, "colonne");
}

void SalvaCampataRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TCampata& c)
{
    SalvaElementoRisultati(checkdata::FileCampate(), base, indice, c, "travi");
}

} // namespace checks

namespace checks {

void SalvaPareteRisultati(const std::filesystem::path& base, int64_t indice, checkdata::TParete& p)
{
    SalvaElementoRisultati(checkdata::FilePareti(), base, indice, p, "pareti");
}

} // namespace checks

namespace checks {

TRiverifica<TPlintoRisultati> RiverificaPlinto(const nubrel::TInputMovra& m, const TPlintoRisultati& p,
                                               const std::string& base)
{
    if (p.Record.size() != checkdata::plinto::Dimensione)
        throw vantor::EMovra("Record del plinto di lunghezza errata: verifica non eseguita.");
    return RiverificaElemento(m, p, base, TTipoFaseVerifica::FaseVerPlinti,
                              [](TPlintoRisultati& r, TRisorseVerifica& ris, const TRegistroVerificatori& reg) {
                                  return VerificaRecord(TFamigliaVerifica::Plinti, r.Record, checkdata::plinto::Esito,
                                                        ris, reg);
                              });
}

void SalvaPlintoRisultati(const std::filesystem::path& base, int64_t indice, const TPlintoRisultati& p)
{
    const std::filesystem::path file(base.string() + ".Plinti");
    const auto dim = static_cast<int64_t>(checkdata::plinto::Dimensione);
    if (p.Record.size() != checkdata::plinto::Dimensione)
        throw vantor::EMovra("Record del plinto di lunghezza errata: risultato non salvato.");
    std::error_code ec;
    const auto lung = std::filesystem::file_size(file, ec);
    if (ec || indice < 0 || (indice + 1) * dim > static_cast<int64_t>(lung))
        throw vantor::EMovra("Elemento " + std::to_string(indice + 1) +
                             " assente dai risultati dei plinti: risultato non salvato.");
    vantor::TFlussoFile f(file, vantor::TFlussoFile::Modo::LeggiScrivi);
    f.Posiziona(indice * dim);
    f.ScriviBytes(p.Record.data(), p.Record.size());
}

} // namespace checks
