// The steel parts of the timber joints for the bill: plates sized from the
// stored fastener layouts as their sheets draw them, bolts by the bolt
// series, dowels and screws by the plies they cross.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "modules/udf/designers/UDF_UnioniLegno.h"

namespace udf::progettisti {

std::string ClasseBulloneLegno(double fuk)
{
    // fu,k alone does not tell 4.6 from 4.8 or 5.6 from 5.8: the lower
    // yield, as the designer takes none of it.
    static const struct {
        double fu;
        const char* nome;
    } classi[] = {{400, "4.6"}, {500, "5.6"}, {600, "6.8"}, {800, "8.8"}, {1000, "10.9"}, {1200, "12.9"}};
    for (const auto& c : classi)
        if (std::abs(fuk - c.fu) < 0.5)
            return c.nome;
    return "fu,k " + std::to_string(static_cast<int>(std::lround(fuk)));
}

double PaccoUnioneLegno(const TDatiUnioneLegno& u)
{
    if (!u.AcciaioLegno)
        return (u.DoppioTaglio ? 2 * u.t1 : u.t1) + u.t2;
    switch (u.Piastra) {
    case TPiastraLegno::Esterna: return u.SpessorePiastra + u.t1;
    case TPiastraLegno::Interna: return 2 * u.t1 + u.SpessorePiastra;
    case TPiastraLegno::DueEsterne: return 2 * u.SpessorePiastra + u.t1;
    }
    return 0;
}

int FacceLegnoUnioneLegno(const TDatiUnioneLegno& u)
{
    if (!u.AcciaioLegno)
        return 2;
    switch (u.Piastra) {
    case TPiastraLegno::Esterna: return 1;
    case TPiastraLegno::Interna: return 2;
    case TPiastraLegno::DueEsterne: return 0;
    }
    return 2;
}

void ConnettoriPartiLegno(const TDatiUnioneLegno& u, int numero, double pacco, int facceLegno, TPartiUnioneLegno& p)
{
    if (numero <= 0)
        return;
    if (u.Connettore == TConnettoreLegno::Bullone) {
        // A diameter off the series keeps its size (the bill then gives no
        // length for it).
        TBulloniUnione b;
        b.Diametro = static_cast<int>(std::lround(u.d));
        b.Classe = ClasseBulloneLegno(u.fuk);
        b.Serraggio = std::abs(u.d - std::round(u.d)) < 1e-6 ? pacco : 0;
        b.Numero = numero;
        b.RondelleLegno = facceLegno;
        p.Acciaio.Bulloni.push_back(b);
        return;
    }
    auto r = std::find_if(p.Connettori.begin(), p.Connettori.end(), [&](const TSpinottiUnione& x) {
        return x.Connettore == u.Connettore && x.d == u.d && x.fuk == u.fuk && std::abs(x.Lunghezza - pacco) < 1e-9;
    });
    if (r == p.Connettori.end())
        r = p.Connettori.insert(p.Connettori.end(), TSpinottiUnione{u.Connettore, u.d, u.fuk, pacco, 0});
    r->Numero += numero;
}

void PartiGruppoLegno(const TDatiUnioneLegno& u, TPartiUnioneLegno& p, bool piastra)
{
    const int gruppi = std::max(u.Gruppi, 1);
    ConnettoriPartiLegno(u, u.PerRiga * u.Righe * gruppi, PaccoUnioneLegno(u), FacceLegnoUnioneLegno(u), p);
    if (!u.AcciaioLegno)
        return;
    if (!piastra) {
        // The fillets along the plate's depth across the group's rows.
        if (!u.LatoSupporto && u.GolaSaldatura > 0 && u.E2Piastra > 0 && u.Righe >= 1) {
            const double a2 = u.Righe > 1 ? (u.Distanze.a2 > 0 ? u.Distanze.a2
                                                                : DistanzeMinimeLegno(u.Connettore, u.d, u.Alfa1).a2)
                                          : 0;
            p.Acciaio.Saldatura(u.GolaSaldatura, 2 * ((u.Righe - 1) * a2 + 2 * u.E2Piastra));
        }
        return;
    }
    const std::string chi = u.Identificativo.empty() ? std::string("unione in legno") : u.Identificativo;
    const std::string gruppo = u.LatoSupporto ? ", lato del supporto" : u.Controvento > 0 ? ", gruppo del controvento" : "";
    const std::string nome =
        std::string(u.Piastra == TPiastraLegno::Interna ? "Piastra inserita" : "Piastra esterna") + gruppo;
    if (!(u.E1Piastra > 0) || !(u.E2Piastra > 0) || u.PerRiga < 1 || u.Righe < 1) {
        p.Acciaio.NonComputate.push_back(chi + ": " + nome +
                                         " senza distanze dai bordi della piastra, dimensioni non note");
        return;
    }
    // The spacings and end distances as the joint's sheet draws them: one
    // not given at its least value.
    const TDistanzeLegno m = DistanzeMinimeLegno(u.Connettore, u.d, u.Alfa1);
    const double a1 = u.PerRiga > 1 ? u.Distanze.a1 : 0;
    const double a2 = u.Righe > 1 ? (u.Distanze.a2 > 0 ? u.Distanze.a2 : m.a2) : 0;
    const bool scarico = !(u.Distanze.a3t > 0) && u.Distanze.a3c > 0;
    const bool continuo = u.LatoSupporto && !(u.Distanze.a3t > 0) && !(u.Distanze.a3c > 0);
    const double a3 = continuo ? u.E1Piastra : scarico ? u.Distanze.a3c : (u.Distanze.a3t > 0 ? u.Distanze.a3t : m.a3t);
    double lungo = a3 + (u.PerRiga - 1) * a1 + u.E1Piastra;
    if (!u.LatoSupporto) {
        if (u.DistanzaForza >= 0)
            lungo += u.DistanzaForza;
        else
            p.Acciaio.NonComputate.push_back(chi + ": tratto della " +
                                             std::string(u.Piastra == TPiastraLegno::Interna ? "piastra inserita"
                                                                                             : "piastra esterna") +
                                             " oltre l'estremo dell'asta (distanza della forza non data)");
    }
    const double largo = (u.Righe - 1) * a2 + 2 * u.E2Piastra;
    const int piastre = (u.Piastra == TPiastraLegno::DueEsterne ? 2 : 1) * gruppi;
    p.Acciaio.Piastra(nome, u.fyPiastra, u.SpessorePiastra, lungo, largo, piastre);
    if (!u.LatoSupporto && u.GolaSaldatura > 0)
        p.Acciaio.Saldatura(u.GolaSaldatura, 2 * largo * piastre);
}

void PartiPiastraBaseLegno(const TDatiPiastraBaseLegno& d, const TPiastraBaseLegno& r, TPartiUnioneLegno& p)
{
    auto nome = NomePiastraLegno(d);
    nome[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nome[0])));
    p.Acciaio.Piastra(nome, d.fy, r.Spessore, r.B, r.L);
    TBulloniUnione t;
    t.Diametro = r.Diametro, t.Classe = d.Classe, t.Serraggio = r.Spessore, t.Numero = 4, t.Tirafondo = true;
    t.LunghezzaTirafondo = r.hef > 0 ? r.hef + LunghezzaBullone(r.Diametro, r.Spessore) : 0;
    p.Acciaio.Bulloni.push_back(t);
    p.Acciaio.Saldatura(d.Gola, 2 * d.LAnima);
}

void PartiAppoggioLegno(const TDatiAppoggioLegno& a, const TAppoggioLegno& esito, TPartiUnioneLegno& p)
{
    const double t = a.tPiastra, h = a.h, b = a.b, l = a.l;
    const std::string di = a.Scarpa ? " della scarpa" : " dell'appoggio";
    const double gioco = a.Scarpa ? std::max(0.0, a.Leva - l / 2) : 0.0;
    const auto& u = a.Bulloni;
    const double a1 = a.ConBulloni && u.PerRiga > 1 ? u.Distanze.a1 : 0;
    const double ultimo = a.ConBulloni ? gioco + u.Distanze.a3t + (u.PerRiga - 1) * a1 + u.E1Piastra : 0;
    const double ala = std::max(gioco + l, ultimo);
    p.Acciaio.Piastra("Ala" + di, a.fyPiastra, t, ala, h, 2);
    // A seat or back plate anchored to concrete is designed again on the
    // data kept with it: one that does not come out holding is not
    // weighed as another plate would be.
    const bool cls = a.ConPiastraCls;
    const bool clsProgettata = cls && esito.PiastraCls.Progettato && esito.PiastraCls.Verificato();
    const std::string chi = a.Identificativo.empty() ? std::string(a.Scarpa ? "scarpa" : "appoggio") : a.Identificativo;
    if (a.Scarpa) {
        p.Acciaio.Piastra("Sede" + di, a.fyPiastra, t, ala, b + 2 * t);
        if (!cls)
            p.Acciaio.Piastra("Piastra d'attacco" + di, a.fyPiastra, t,
                              b + 2 * t + (a.ConFissaggio ? 2 * AlaFissaggio(a) : 0.0), h + t);
    } else if (!cls)
        p.Acciaio.Piastra("Sede" + di, a.fyPiastra, t, l, b + 2 * t);
    if (a.ConBulloni)
        ConnettoriPartiLegno(u, u.PerRiga * u.Righe, b + 2 * t, 0, p);
    if (a.Scarpa && a.ConFissaggio) {
        // Each wing's bolts through its plate and the support.
        const auto& f = a.Fissaggio;
        ConnettoriPartiLegno(f, 2 * f.PerRiga * f.Righe, t + f.t1, 1, p);
    }
    if (clsProgettata)
        PartiPiastraBaseLegno(esito.DatiPiastraCls, esito.PiastraCls, p);
    else if (cls)
        p.Acciaio.NonComputate.push_back(chi + ": " + std::string(a.Scarpa ? "piastra d'attacco" : "piastra d'appoggio") +
                                         " sul calcestruzzo non riprogettabile sui dati salvati" +
                                         (esito.PiastraCls.Messaggio.empty() ? std::string()
                                                                             : " (" + esito.PiastraCls.Messaggio + ")"));
    // The shoe's own fillets as its checks sized them; those of the flaps
    // on a plate designed on concrete are that plate's.
    if (esito.GolaSaldature > 0)
        p.Acciaio.Saldatura(esito.GolaSaldature,
                            a.Scarpa ? esito.LSaldatureSede + esito.LSaldatureSedeAttacco +
                                           (clsProgettata ? 0.0 : esito.LSaldatureAttacco)
                                     : (clsProgettata ? 0.0 : esito.LSaldatureSede));
    else if (!clsProgettata)
        p.Acciaio.NonComputate.push_back(chi + ": saldature" + di + " (non dimensionate dal progettista)");
}

} // namespace udf::progettisti
