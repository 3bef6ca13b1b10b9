<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr">
<context>
    <name>Dialogs</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HoverDescriptions</name>
    <message>
        <source>Charger un fichier S19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour charger un fichier S19.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Teste la validitée du fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer le mcu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer le mcu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour programmer le mcu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configurer le logiciel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour Configurer le logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Le port Com, Divers, Talker externe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos de ce logiciel...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour voir les informations de ce le logiciel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Copyright, license d&apos;utilisation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide visuelle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour voir la déscription des différents composants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Pour quitter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Répertoire...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Répertoire du fichier chargé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du fichier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Nom du fichier chargé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taille du fichier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche la taille du fichier chargé, l&apos;adresse de départ et fin dans l&apos;Eeprom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progression...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche la progression du fichier chargé, la RAM du MCU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche la progression du fichier chargé, l&apos;EEPROM du MCU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type MCU...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche le type de mcu que le programme utilise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Seul le mode automatique marche, mais si vous utilisez un autre MCU, cela ne changera en rien, il se programmera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Supporte les 68HC11Ax,Ex,F1 et 68HC811E2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spécification mémoire...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Affiche les spécification memoire du mcu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Taille Eeprom (interne) et taille de la Ram.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Avertissement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abandon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retenter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Programmation des 68HC11 : fichiers S19, port série ou 68HC11 simulé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucune commande donnée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avertissement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de question en ligne de commande : abandon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : pas de dialogue en ligne de commande, donnez le fichier en argument.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--eeprom-image, --dump, --stuck-cell et --weak-cell ne servent qu&apos;avec le 68HC11 simulé (--port sim), pas avec un port réel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port incorrect : « %1 » (un numéro de 1 à 4, un chemin de périphérique, ou sim).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port : COM%1 (%2), %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cette version ne gère que le 68HC11 simulé : --port sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;option --port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par défaut, aucun port dans les réglages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les réglages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cible : %1 — simulation, aucune carte réelle n&apos;a été programmée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cible : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat : interrompue (Ctrl-C ou SIGTERM) ; rien n&apos;avait été envoyé. Le port est fermé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat : interrompue (Ctrl-C ou SIGTERM) ; déjà fait : %1. Le port est fermé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier n&apos;a pas pu être lu (voir ci-dessus).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier non programmable : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2 octet(s), %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le port n&apos;a pas pu être ouvert : rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : ouverture à %1 bauds impossible : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : passage à %1 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : ouverte à %1 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : écriture refusée après %1 octets envoyés à %2 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : premier écho %1 après le premier octet envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : pause de %1 ms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : %1 octet(s) reçu(s) avant l&apos;échange, ignoré(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : fermée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : à %1 bauds, %2 octets envoyés et %3 reçus en %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 octets/s, la ligne en permet %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ; plus long silence de l&apos;écho : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION : le talker du chemin par flux efface toute l&apos;EEPROM interne avant d&apos;écrire, CONFIG compris (remis à son état effacé) : les octets hors du fichier sont perdus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun port série trouvé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>68HC11 simulé (intégré)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier de réglages introuvable : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talker : aucun, le fichier est chargé directement en RAM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talker : externe, %1 (option --talker).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talker : externe, %1 (réglages %2, [TALKER] ACTIVE=1 ; --builtin-talker pour le talker intégré).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talker : intégré (TALKER TALVERO), imposé par --builtin-talker malgré le talker externe des réglages %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talker : intégré (TALKER TALVERO).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--accept-checksum-errors ne sert qu&apos;avec le chemin par flux (--stream) : le chemin vérifié refuse toute somme de contrôle fausse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin : vérifié (talker de vérification, relecture de la mémoire).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin : flux sans relecture (ligne sans fil de réception).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin : flux (talker d&apos;origine, écho contrôlé), comme la fenêtre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier pour la RAM : chemin par flux (écho contrôlé).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talker externe : chemin par flux (écho contrôlé).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat : fichier envoyé sans rien relire : rien n&apos;a été vérifié.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat : ÉCHEC. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat : programmation vérifiée : la mémoire relue est égale au fichier (%1 octet(s) écrits).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat : fichier envoyé, écho conforme (la ligne a renvoyé chaque octet ; la mémoire n&apos;a pas été relue).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réponse du programme : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programme le MCU, comme « Programmer mcu » de la fenêtre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier S19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un numéro de port 1 à 4, un chemin de périphérique, ou sim (le 68HC11 simulé) ; sans --port, le port des réglages. Répété ou en liste (P1,P2,...) : une carte par port, programmées ensemble ; sim:N pour N cartes simulées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talker externe (fichier S19)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le talker intégré, même si les réglages désignent un talker externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le fichier de réglages à lire (au lieu de KOVALINE.INI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>envoie aussi les enregistrements dont seule la somme de contrôle est fausse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chemin par flux de la fenêtre : enregistrements S1 au talker d&apos;origine, écho contrôlé ; pour l&apos;EEPROM interne, ce talker efface d&apos;abord toute l&apos;EEPROM et CONFIG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne sans fil de réception : chemin par flux sans rien relire, donc sans vérification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programme CONFIG (EEPROM interne) ; effet au prochain reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un octet hexadécimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>accepte une valeur de CONFIG sans NOSEC : mode sécurisé au prochain reset, le bootstrap suivant efface l&apos;EEPROM et la RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les ports série présents, puis fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun fichier S19 donné.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--config ne sert qu&apos;avec le chemin vérifié.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--eeprom-image ne sert qu&apos;avec une seule carte, sans --serial ni --record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les ports série présents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un document JSON au lieu du texte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La liste finit toujours par sim, le 68HC11 simulé intégré.

Codes de sortie : 0, 2 ligne de commande.

Exemples :
  talvero-cli ports
  talvero-cli ports --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> o  %1 écoulé, reste %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sortie </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rien que la ligne « Résultat » et les erreurs : ni barre, ni états, ni journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>détail de la ligne : vitesses, pauses, délais de l&apos;écho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un document JSON sur la sortie standard ; le texte passe sur l&apos;erreur standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 bauds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2/%3 octet(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrompue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vérifiée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>écho conforme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refusée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cible muette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vérification en échec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non vérifiée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>échec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vérifié</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flux (écho)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flux (sans relecture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port simulé incorrect : « %1 » (sim, sim:N jusqu&apos;à %2 cartes, sim:muette ou sim:echo).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port vide dans la liste des ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port donné deux fois : « %1 » ; une carte par port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le même périphérique est donné deux fois : « %1 » et « %2 » (%3) ; une carte par port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port : COM%1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cartes sim# : simulation, aucune carte réelle n&apos;a été programmée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire de %1 :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le relevé n&apos;a pas pu être écrit en entier : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>écrit un numéro de série par carte à cette adresse (hexadécimal), dans les données du fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une adresse hexadécimale de 0 à FFFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octets du numéro de série (2 par défaut)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1, 2, 3 ou 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ordre des octets du numéro (big par défaut, celui du 68HC11)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>big (poids fort d&apos;abord) ou little</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>premier numéro (1 par défaut ; le fichier d&apos;état peut le dépasser)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nombre décimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier gardant le prochain numéro libre d&apos;une exécution à l&apos;autre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un chemin de fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relevé : une ligne par carte ajoutée à ce fichier (.csv ou .jsonl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>format du relevé, quelle que soit l&apos;extension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>csv ou jsonl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N° série</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 carte(s) sur %2 en échec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format du relevé inconnu pour « %1 » : extension .csv ou .jsonl, ou --record-format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le relevé : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de verrouiller le fichier d&apos;état des numéros de série : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier d&apos;état des numéros de série illisible : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier d&apos;état des numéros de série incorrect (un nombre attendu) : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéros de série épuisés : %1 numéro(s) à partir de %2 ne tiennent pas sur %3 octet(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier d&apos;état des numéros de série : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chargement direct en RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM interne, talker intégré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM externe, talker intégré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM, talker externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun, %1 octets de trop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sans objet (chargement en RAM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inconnue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier      : %1
MCU          : %2
EEPROM       : %3
RAM          : %4
Taille       : %5
Adresses     : %6
Utilisés     : %7
Libres       : %8
Mode cible   : %9
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmable : %1
État         : %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce que la fenêtre montrerait après le chargement du fichier S19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes de sortie : 0 fichier programmable, 2 ligne de commande, 3 fichier illisible, non S19 ou
refusé par « program » (enregistrement tronqué, somme de contrôle fausse, trop grand).

Exemples :
  talvero-cli info prog.s19
  talvero-cli info --json prog.s19 | jq .programmable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un numéro de port 1 à 4, un chemin de périphérique, ou sim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin : vérification seule (talker de vérification, rien n&apos;est écrit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat : mémoire vérifiée : égale au fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compare la mémoire du MCU au fichier, sans rien écrire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rien n&apos;est écrit : le talker de vérification relit les adresses du fichier et les compare. Une différence est nommée par sa première adresse, avec le nombre d&apos;octets différents.

Avec --port sim et sans --variant, la carte simulée est le MCU dont l&apos;EEPROM reçoit le fichier (un A1 pour une EEPROM externe).

Codes de sortie : 0 mémoire égale au fichier, 2 ligne de commande, 3 fichier, 4 port, 5 cible muette, 6 différence, 8 adresse refusée.

Exemples :
  talvero-cli verify prog.s19 --port /dev/ttyUSB0
  talvero-cli verify prog.s19 --port sim --eeprom-image a1.bin --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lit la mémoire du MCU : fichier S19 ou hexadécimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les octets à lire : adresse et longueur en hexadécimal (B600,200 : 512 octets dès $B600)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADRESSE,LONGUEUR en hexadécimal, sans dépasser $FFFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toute l&apos;EEPROM interne de ce MCU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1, E2 ou F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier S19 à écrire (fins de ligne CR LF) ; sans lui, l&apos;hexadécimal sur la sortie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier donné à -o est vérifié avant de parler à la cible, et remplacé entier à la fin.

Codes de sortie : 0 mémoire lue, 2 ligne de commande, 3 fichier, 4 port, 5 cible muette, 8 adresse refusée.

Exemples :
  talvero-cli read --eeprom A1 -o sauvegarde.s19 --port /dev/ttyUSB0
  talvero-cli read --range 103F,1 --port sim
  talvero-cli read --range F800,800 --port 2 --json</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donnez --range ou --eeprom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cible </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carte simulée (--port sim) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Production : plusieurs cartes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADRESSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADRESSE,LONGUEUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VALEUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>réinitialise la carte en mode bootstrap avant le chargement : none (la carte l&apos;est déjà, par défaut), dtr ou rts (la ligne tient RESET), dtr-rts (DTR tient RESET, RTS tient MODA et MODB à 0), prompt (demande de réinitialiser la carte, puis attend qu&apos;elle soit prête) ; sans l&apos;option, [PROGRAMMATION] RESET des réglages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne de polarité inversée : elle tient sa broche à 0 quand elle est désactivée, non quand elle est activée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--wiring et --running ne servent qu&apos;avec le 68HC11 simulé (--port sim), pas avec un port réel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : %1 activé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne : %1 désactivé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chemin vérifié : la vitesse de la ligne une fois le talker lancé (retour à 9600 bauds, dit dans le journal, si la ligne ne la passe pas) ; sans elle, [PROGRAMMATION] VITESSE_TALKER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par défaut, le talker de vérification écrit ce qui diffère et relit toute la mémoire du fichier. Avec --stream (et pour un fichier RAM ou un talker externe), le chemin par flux contrôle l&apos;écho de la ligne, pas la mémoire ; pour l&apos;EEPROM interne, son talker efface toute l&apos;EEPROM et CONFIG avant d&apos;écrire : les octets hors du fichier sont perdus.

Les options de la carte simulée servent avec --port sim ; sans --variant, la carte simulée est le MCU dont l&apos;EEPROM reçoit le fichier (un A1 pour la RAM ou une EEPROM externe) ; --variant donne aussi le MCU d&apos;une carte à EEPROM externe.

Codes de sortie : 0 programmation vérifiée (par flux : écho conforme), 2 ligne de commande, 3 fichier, 4 port, 5 cible muette, 6 vérification en échec, 7 envoyé sans relecture, 8 adresse ou CONFIG refusés, 9 interrompue (Ctrl-C ou SIGTERM) ; avec plusieurs cartes, le pire.

Exemples :
  talvero-cli program prog.s19 --port /dev/ttyUSB0
  talvero-cli program prog.s19 --port sim --variant E2 --dump F800,16
  talvero-cli program prog.s19 --port 1,2 --serial B7F0 --record releve.csv
  talvero-cli program prog.s19 --port rfc2217://banc2:3001</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmdline</name>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;option %1 attend une valeur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valeur incorrecte pour %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les options %1 et %2 ne vont pas ensemble.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument obligatoire absent : %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne de commande incorrecte (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMANDE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMMANDES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arguments </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obligatoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>affiche cette aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>affiche la version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>langue des textes : fr ou en (sinon celle de LANG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fr ou en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commandes </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option inconnue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commande inconnue : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argument inattendu : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir « %1 --help ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 » (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU simulé (A1 par défaut)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A1, E2 ou F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM JEDEC sur le bus étendu, finissant en $FFFF sauf BASE, avec ou sans protection logicielle ; hors simulateur, l&apos;EEPROM de la cible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM interne : chargée au départ si le fichier existe, enregistrée à la fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un chemin de fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mémoire affichée à la fin (hexadécimal, répétable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADRESSE,LONGUEUR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADRESSE,LONGUEUR en hexadécimal, sans dépasser $FFFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cellule d&apos;EEPROM faible : ses BITS (tous par défaut) ne se programment que par une impulsion de 10 ms (répétable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cellule d&apos;EEPROM défectueuse : ses BITS (tous par défaut) restent à 1 (répétable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADRESSE[:BITS]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADRESSE en hexadécimal, suivie si besoin de : et d&apos;un masque de bits $01 à $FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lignes du port reliées à la carte : RESET et broches de mode (MODA, MODB) sur DTR ou RTS ; none (par défaut) : la carte ne se réinitialise pas par la ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CÂBLAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none, ou ligne-rôle[-inverse] séparés par des virgules (ligne : dtr ou rts ; rôle : reset ou mode), par exemple dtr-reset,rts-mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la carte exécute déjà le programme de son EEPROM (mode single chip) : une réinitialisation est nécessaire avant le chargement</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>core</name>
    <message>
        <source>Échec : la cible ne répond pas. Vérifiez le câble, le mode bootstrap et le port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : la ligne renvoie tout ce qui est envoyé (ligne rebouclée) : aucune cible ne répond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : la cible a cessé de répondre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec de la vérification : l&apos;écho de la cible diffère.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : écriture impossible sur %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : écriture impossible sur le port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : le port %1 ne répond plus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : le port ne répond plus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : impossible de rouvrir %1 à %2 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : impossible de rouvrir le port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : la cible ne répond pas (aucun écho pendant %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : l&apos;écho diffère pendant %1, octet %2 : envoyé %3, reçu %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : la ligne renvoie tout ce qui est envoyé, même l&apos;octet $FF de synchronisation qu&apos;un 68HC11 en mode bootstrap ne renvoie jamais : câble rebouclé, écho local ou carte non alimentée. Aucune cible n&apos;a reçu le programme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : l&apos;écho s&apos;est arrêté pendant %1, à l&apos;octet %2 (attendu %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire différente du fichier : première différence à %1, %2 octet(s) différent(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1 (dossier absent ou protégé, ou pas un fichier ordinaire) : rien n&apos;a été lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ne peut écrire dans %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire enregistrée dans %1 (%2 octet(s)).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer l&apos;EEPROM lue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier S19|*.s19|Tous les fichiers|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargez d&apos;abord un fichier pour une EEPROM : il dit quelle mémoire lire. Rien n&apos;a été lu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : aucun fichier pour une EEPROM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : fichier de sortie refusé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : la mémoire lue n&apos;est pas enregistrée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire égale au fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Résultat : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ligne %1 : %2 :<byte value="xd"/>%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ce n&apos;est pas un enregistrement S19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enregistrement non pris en charge (adresses sur 16 bits seulement)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longueur de l&apos;enregistrement incorrecte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractère non hexadécimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>somme de contrôle fausse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les données dépassent l&apos;adresse $FFFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;adresse %1 reçoit deux valeurs différentes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier ne contient aucun octet à programmer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrôle : l&apos;écho seul ; la mémoire n&apos;a pas été relue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écho seul contrôlé, mémoire non relue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrôle : la mémoire a été relue, elle est égale au fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire relue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce fichier n&apos;est pas pour une EEPROM : seul le chemin par flux le charge (--stream).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : %1 Rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : fichier refusé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : réglage [PROGRAMMATION] EEPROM_EXTERNE=%1 incorrect : attendu %2. Rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : réglage EEPROM_EXTERNE incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin de programmation : vérifié (talker de vérification, relecture de la mémoire).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin de programmation : flux (talker d&apos;origine, écho contrôlé).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : le fichier %1 a changé depuis son chargement. Chargez-le de nouveau avant de programmer. Rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : le fichier a changé depuis son chargement. Chargez-le de nouveau.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION : ligne %1 de %2 : %3 Envoyée quand même, comme demandé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 refusé, ligne %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 :<byte value="xd"/>%2<byte value="xd"/>%3<byte value="xd"/>%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : %1 de %2 : %3 Rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envois : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compléte le fichier pour éxecution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programme éxecuté.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du fichier dans l&apos;Eeprom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;écriture en EEPROM (9600 bauds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmation terminée...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fin du fichier : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du fichier dans l&apos;Eeprom terminé...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du fichier dans la Ram terminé...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le chargement en RAM (1200 bauds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debut du fichier : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du programme en Ram en cour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du fichier dans la Ram...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du Talker (EXTERNE) en Ram en cour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du Talker : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du talker...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du TALKER TALVERO en Ram en cour...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement Terminé...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : impossible de lire %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : fichier illisible. Rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : aucune adresse à traiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : rien à faire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : adresse hors de la mémoire de la cible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : CONFIG se programme avec l&apos;EEPROM interne, pas avec une EEPROM externe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : CONFIG refusé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : CONFIG = %1 efface NOSEC : au prochain reset le MCU passe en mode sécurisé et le bootstrap suivant efface l&apos;EEPROM et la RAM. Valeur refusée sans l&apos;option qui l&apos;impose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : CONFIG refusé (mode sécurisé).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du talker de vérification en Ram (1200 bauds)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le chargement du talker (1200 bauds)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : le talker de vérification ne répond pas (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : la cible ne répond pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>refusée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sans réponse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>réponse altérée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : la ligne est inutilisable : la trame pour %1 a échoué %2 fois (dernière : %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : la ligne est inutilisable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : l&apos;EEPROM externe n&apos;a pas fini d&apos;écrire %1 en %2 ms (attendu %3, lu %4) : vérifiez son temps d&apos;écriture et sa protection logicielle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : l&apos;EEPROM externe n&apos;a pas fini d&apos;écrire %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octets à changer : %1 (%2 bloc(s) envoyé(s)).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : la mémoire diffère du fichier à %1 : attendu %2, lu %3 ; %4 octet(s) différent(s) en tout.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec de la vérification : la mémoire diffère du fichier à %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION : CONFIG = %1 efface NOSEC, imposé par l&apos;utilisateur : le MCU sera en mode sécurisé après le prochain reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIG programmé : %1 ; le registre relu montre %2 (la valeur active jusqu&apos;au reset).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CONFIG prend effet au prochain reset du MCU : relisez %1 après un reset pour le vérifier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cible : %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture de la mémoire avant écriture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture de la mémoire...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire lue : %1 octet(s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relecture de la mémoire...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmation vérifiée : la mémoire est égale au fichier (%1 octet(s) relus).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmation vérifiée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire vérifiée : égale au fichier (%1 octet(s) comparés).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire vérifiée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture terminée : %1 octet(s) lus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture terminée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le talker reste en Ram : un reset rend la main au programme de la cible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION !!! FICHIER INEXISTANT !!!<byte value="xd"/><byte value="xd"/>Ne peut ouvrir %1<byte value="xd"/><byte value="xd"/>Vérifiez que le nom ou le chemin est correct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION !!! FICHIER ILLISIBLE !!!<byte value="xd"/><byte value="xd"/>Ne peut lire %1<byte value="xd"/><byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DE ($%1) A ($%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun MCU reconnu : programmation impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION !!! ADRESSE DE DEPART INCONNUE !!!<byte value="xd"/><byte value="xd"/>Aucune ligne de %1 ne commence à une adresse connue.<byte value="xd"/><byte value="xd"/>Vérifiez que le fichier commence en $0000, %2ou de $1000 à $F000 par pas de $1000.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne 1 commence par une marque d&apos;ordre des octets UTF-8 (BOM) ; enregistrez le fichier sans BOM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ligne %1 n&apos;est pas un enregistrement S19 : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>il ne contient aucun enregistrement S1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ses premières lignes ne comptent aucun octet (ligne vide, fin du fichier ou compte trop petit avant les données).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier non S19 : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION !!! FICHIER NON S19 !!!<byte value="xd"/><byte value="xd"/>%1 n&apos;est pas un fichier S19 : %2<byte value="xd"/><byte value="xd"/>Vérifiez que vous avez choisi le bon fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier trop grand pour la RAM : %1 octets pour %2 au plus. Programmation impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier trop grand pour l&apos;EEPROM : %1 octets pour %2 disponibles. Programmation impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION, vous allez charger un programme directement dans la RAM du MCU.<byte value="xd"/><byte value="xd"/> Votre programme doit contenir 256 Octets au MINIMUM pour pouvoir être éxecuter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse %1 hors de %2 : programmation impossible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION !!! ADRESSE HORS MEMOIRE !!!<byte value="xd"/><byte value="xd"/>L&apos;adresse %1 de %2 n&apos;est pas dans %3, la mémoire du début du fichier.<byte value="xd"/><byte value="xd"/>Un fichier ne vise qu&apos;une mémoire : rien ne sera envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement du fichier terminé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger un fichier...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger un fichier S19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichiers ascii S19|*.s19|Tous les fichiers|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>de code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chiffre hexadécimal en minuscule %1 en position %2 : seuls 0-9 et A-F (majuscules) sont admis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractère %1 en position %2 : seuls les chiffres hexadécimaux 0-9 et A-F sont admis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;enregistrement ne commence pas par « S ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;enregistrement s&apos;arrête avant son champ de longueur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la longueur %1 ne laisse aucun octet de données (un enregistrement S1 en porte de 1 à 252).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la longueur %1 annonce %2 octets, soit %3 caractères, mais la ligne en compte %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>les données vont de %1 à %2, au-delà de $FFFF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>somme de contrôle %1 au lieu de %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le fichier n&apos;existe pas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accès refusé : vous n&apos;avez pas le droit de lire ce fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chemin contient trop de liens symboliques.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chemin est trop long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trop de fichiers ouverts : fermez d&apos;autres programmes et réessayez.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur d&apos;entrée/sortie pendant la lecture du fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture impossible (erreur système %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&apos;est un répertoire, pas un fichier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce n&apos;est pas un fichier ordinaire (périphérique, tube ou socket).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier trop volumineux : la limite est de 16 Mio (%1 octets).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DE ($????) A ($????)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avertissement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port introuvable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La liaison avec %1 est perdue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun périphérique ne correspond au port %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir %1: <byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;EEPROM externe de %1 Ko (%2-%3%4, hors mémoire du %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, sans protection logicielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;EEPROM interne du %1 (%2-%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;adresse %1 du fichier n&apos;est pas de la mémoire inscriptible sur la cible : seule %2 peut être programmée. Rien n&apos;a été écrit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la RAM du chargement (%1-%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>l&apos;EEPROM externe (%1-%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro de série : l&apos;adresse %1 n&apos;est dans aucun enregistrement S1 du fichier ; donnez une adresse que le fichier programme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire l&apos;image EEPROM %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire l&apos;image EEPROM %1 : dossier absent, fichier protégé en écriture ou qui n&apos;est pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>68HC11 simulé (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement en RAM ($0000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 64K ($1000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 56K ($2000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 52K ($3000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 48K ($4000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 44K ($5000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 40K ($6000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 36K ($7000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 32K ($8000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 28K ($9000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 24K ($A000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 20K ($B000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 16K ($C000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 12K ($D000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 8K ($E000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MCU+EEPROM EXTERNE 4K ($F000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmation interrompue : arrêt demandé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image EEPROM %1 : %2 octets au lieu de %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;image EEPROM %1 : ce n&apos;est pas un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;image EEPROM %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse réseau sans port : « %1 » (forme attendue : HÔTE:PORT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom d&apos;hôte incorrect dans « %1 » (lettres, chiffres, « - » et « . », ou une adresse IPv6 entre crochets).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port réseau incorrect dans « %1 » (un nombre de 1 à 65535).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse réseau incorrecte : « %1 » (forme attendue : rfc2217://HÔTE:PORT).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : réglage RESET incorrect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement altéré : nouvel essai après réinitialisation de la cible (essai %1 sur %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : la réinitialisation par l&apos;utilisateur attend le break de la cible, impossible sur une ligne sans fil de réception. Rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : réinitialisation impossible sans fil de réception.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION : %1 ne commande pas DTR ou RTS : la cible n&apos;a peut-être pas été réinitialisée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réinitialisation %1 : ligne sans fil de réception, le break de la cible n&apos;est pas contrôlé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : la carte ne s&apos;est pas réinitialisée en mode bootstrap : aucun break reçu dans les %1 s après la réinitialisation %2. Vérifiez le câblage de RESET et des broches de mode (MODA et MODB à 0), la polarité des lignes (inversion de DTR ou RTS), l&apos;alimentation et le port. Rien n&apos;a été envoyé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : la carte ne s&apos;est pas réinitialisée en mode bootstrap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réinitialisation %1 : cible réinitialisée en mode bootstrap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (mode bootstrap tenu par %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Réinitialisez la carte en mode bootstrap (MODA et MODB à 0, puis RESET).<byte value="xd"/>Le chargement commence dès que la cible est prête.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>par l&apos;utilisateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : vitesse du talker %1 bauds impossible : %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Échec : vitesse du talker refusée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talker à %1 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION : la ligne ne passe pas %1 bauds : retour à %2 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>125000, 62500, 31250, 15625 ou 9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none, dtr, rts, dtr-rts ou prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dtr, rts ou dtr,rts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : réglage [PROGRAMMATION] RESET=%1 incorrect : attendu %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERREUR : réglage [PROGRAMMATION] RESET_INVERSE=%1 incorrect : attendu %2, ou rien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8k ou 32k, suivi si besoin de @ et d&apos;une base hexadécimale multiple de 1000, puis de ,sdp (protection logicielle, par défaut) ou ,nosdp (sans protection) ; une EEPROM protégée doit avoir son adresse de déverrouillage $5555 au plus à $FFFF (8k jusqu&apos;à E000, 32k jusqu&apos;à A000) ; ,page (écriture par pages de 64 octets, par défaut en 32k) ou ,nopage (octet par octet, par défaut en 8k)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>câblage « %1 » incorrect : attendu none, ou ligne-rôle[-inverse] séparés par des virgules (ligne : dtr ou rts ; rôle : reset ou mode), par exemple dtr-reset,rts-mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>câblage « %1 » incorrect : une même ligne ne tient pas RESET et le mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas d&apos;EEPROM externe dans cette configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse invalide : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATTENTION : le talker chargé pour %1 bauds écrit l&apos;EEPROM externe octet par octet à %2 bauds, un cycle d&apos;écriture chacun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechargement du talker de l&apos;EEPROM externe pour %1 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>port</name>
    <message>
        <source>Le périphérique %1 n&apos;existe pas (adaptateur débranché ou mauvais numéro de port ?).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le port %1 est déjà utilisé par un autre programme.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accès refusé à %1 : l&apos;utilisateur n&apos;a pas le droit de lire et d&apos;écrire sur ce périphérique, et aucun groupe n&apos;y a accès en lecture et écriture. Il faut une règle udev, par exemple dans /etc/udev/rules.d/99-talvero.rules : KERNEL==&quot;%2&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot; (puis sudo udevadm control --reload &amp;&amp; sudo udevadm trigger, et faire partie du groupe dialout), ou lancer le programme en root.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accès refusé à %1 : l&apos;utilisateur doit faire partie du groupe « %2 » qui possède ce périphérique (sudo usermod -a -G %2 $USER, puis rouvrir la session).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur système sur %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un fichier spécial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un fichier ordinaire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un répertoire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un tube nommé (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le chemin %1 n&apos;est pas un port série (périphérique de type terminal) : c&apos;est %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correspondance de port illisible, ignorée (forme attendue : 1=/dev/ttyUSB0) :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> « %1 »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vitesse de ligne invalide : %1 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le port %1 refuse la vitesse de %2 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Écriture impossible sur %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le port %1 n&apos;accepte plus d&apos;octets : la ligne est bloquée.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liaison perdue avec %1 : le périphérique a été débranché ou fermé.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liaison perdue avec %1 : le serveur a fermé la connexion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connexion refusée par %1 : aucun serveur n&apos;écoute sur ce port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hôte inconnu : « %1 ».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pas de réponse de %1 en %2 s : l&apos;hôte est injoignable ou filtré.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connexion impossible à %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le serveur %1 ne commande pas de port série (RFC 2217).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le serveur %1 ne commande pas de port série (RFC 2217) : pas de réponse à la demande de vitesse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le serveur %1 refuse la vitesse de %2 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le serveur de %1 refuse la vitesse de %2 bauds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le serveur de %1 n&apos;accepte plus d&apos;octets : la liaison est bloquée.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sim</name>
    <message>
        <source>image %1 absente : EEPROM vierge, l&apos;image sera créée à la fin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bootstrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>étendu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>monopuce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: lien %1 -&gt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: %1 en mode %2, E = %3 MHz ; Ctrl-C pour finir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--start et --max-cycles ne servent qu&apos;avec --run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--link, --seconds et --reset-on-idle ne servent pas avec --run : ce mode n&apos;a pas de port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--write-cycle-us règle l&apos;EEPROM externe : ajoutez --external-eeprom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--external-image demande une EEPROM externe : ajoutez --external-eeprom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--line-noise ne sert pas avec --run : ce mode n&apos;a pas de ligne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode au reset (bootstrap sur le port, normal avec --run)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bootstrap ou normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durée d&apos;écriture d&apos;un octet de l&apos;EEPROM externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nombre de microsecondes, au plus 10000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM externe : chargée au départ si le fichier existe, enregistrée à la fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un chemin de fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impulsion de programmation minimale de 10 ms ; EEPROM externe : cycle d&apos;écriture de 10 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trace des instructions, dans FICHIER ou sur l&apos;erreur standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FICHIER]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chronogramme RxD, TxD et PD5 (GTKWave, PulseView)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lien symbolique vers le port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHEMIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s&apos;arrête après N secondes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nombre de secondes positif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reset après N secondes sans octet de l&apos;hôte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>charge et exécute le programme, sans port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FICHIER.s19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adresse de départ de --run (sinon le vecteur de reset)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADRESSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une adresse hexadécimale de 0 à FFFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limite de cycles E de --run (100000000)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nombre de cycles positif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>défauts sur la ligne, dans les deux sens : probabilité par octet (1e-3, 0.01), puis les sortes (octet perdu, bit inversé, octet doublé ; les trois par défaut)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAUX[,drop|flip|dup]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une probabilité de 0 à 1, puis drop, flip ou dup séparés par des virgules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graine des défauts de --line-noise (1) : la même graine, les mêmes défauts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un nombre entier positif ou nul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>début des défauts : download (dès que la ROM passe la main au programme chargé, par défaut) ou N (après les N premiers octets de chaque sens)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>download ou un nombre d&apos;octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes de sortie : 0 fin normale (--run : WAI ou STOP), 1 ligne de commande,
2 fichier ou port, 3 opcode illégal, 4 limite de cycles, 5 interrompu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed et --line-noise-after règlent --line-noise : ajoutez-le.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier VCD %1 : fichier incomplet (disque plein ?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ROM de bootstrap simulée n&apos;a pas rendu la main.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le programme écrit en %1, où le %2 n&apos;a pas de mémoire dans ce mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>le programme ne donne pas de vecteur de reset en $FFFE : indiquez --start ADRESSE.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrompu en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAI en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP en %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcode illégal %1 en %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limite de %1 cycles atteinte en %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arrêt : %1
cycles : %2
instructions : %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TxD : &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de créer le pseudo-terminal : %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 existe déjà et n&apos;est pas un lien : il est laissé tel quel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de créer le lien %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: l&apos;hôte a quitté le port ; %1 octets qu&apos;il avait écrits et que la ligne n&apos;avait pas portés sont abandonnés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: reset après %1 s sans octet de l&apos;hôte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : ce n&apos;est pas un enregistrement S19.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : enregistrement S%2 non pris en charge (le 68HC11 n&apos;adresse que 16 bits).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : enregistrement mal formé (chiffres ou longueur).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : somme de contrôle fausse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ligne %1 : les données dépassent l&apos;adresse $FFFF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aucun enregistrement S1 : rien à charger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire %1 : ce n&apos;est pas un fichier ordinaire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire %1 : fichier trop gros pour un programme S19 (plus de %2 Mo).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lire %1 : fichier absent ou illisible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: résumé (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durée simulée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octets reçus de l&apos;hôte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractères reçus par le SCI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>débordements (OR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreurs de trame (FE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caractères envoyés par le SCI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octets remis à l&apos;hôte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dont erreurs de trame côté hôte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octets perdus faute de lecteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octets de l&apos;hôte abandonnés avant la ligne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>défauts injectés vers le MCU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>défauts injectés vers l&apos;hôte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 octets perdus, %2 bits inversés, %3 octets doublés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octets EEPROM écrits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>effacements EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impulsions de programmation trop courtes (&lt; %1 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>écritures EEPROM refusées (protection)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>avec protection logicielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sans protection logicielle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>octets EEPROM externe écrits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opcodes illégaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changements de PD5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PD5 à la fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sur l&apos;erreur standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire la trace %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier VCD %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ; illégal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: câblage %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: câblage %1 (un pty ne transmet pas DTR et RTS : il faut un serveur qui les reçoit de l&apos;hôte)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: %1 activé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: %1 désactivé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>talvero-sim: la carte exécute le programme de son EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  réinitialisations par la ligne (%1) : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rfc2217 sert la carte sur le réseau, sans pseudo-terminal : ni --link, ni --run avec lui.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--wiring et --running ne servent pas avec --run : ce mode n&apos;a pas de port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>68HC11 simulé sur un pseudo-terminal ou en RFC 2217, ou, avec --run, un programme exécuté sans hôte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sert la carte en RFC 2217 (talvero-cli --port rfc2217://HÔTE:PORT) au lieu d&apos;un pseudo-terminal ; HÔTE 127.0.0.1 par défaut, PORT 0 : un port libre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HÔTE:]PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un port de 0 à 65535, précédé ou non d&apos;un hôte et de « : »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;écouter sur %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bauds (%2 octets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, puis %1 bauds (%2 octets)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vitesses de l&apos;hôte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Ko, %2-%3, %4, %5, cycle d&apos;écriture de %6 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pages de %1 octets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sans mode page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvero::gui::TAideCommandes</name>
    <message>
        <source>Aide sur les commandes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacer le pointeur...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Déplacer le pointeur sur un composant pour avoir </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>une déscription.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvero::gui::TForm1</name>
    <message>
        <source>Charger Fichier $19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmer mcu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos de Talvero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide visuelle (OFF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier chargé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAILLE DU FICHIER :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Octet(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DE ($????) A ($????)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRESSION PROGRAMME &gt; RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROGRESSION PROGRAMME &gt; EEPROM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TYPE MCU.. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM.... :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTILISEE.. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide visuelle (ON)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvero::gui::TMcuInfos</name>
    <message>
        <source>Informations Mcu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TYPE MCU.. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EEPROM.... :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAM :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTILISEE.. :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libre :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mémoire de la cible (talker de vérification, rien n&apos;est écrit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lire l&apos;EEPROM vers un fichier S19...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lit toute l&apos;EEPROM de la cible du fichier chargé et l&apos;enregistre en S19.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparer au fichier chargé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relit la mémoire aux adresses du fichier chargé et la compare au fichier.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvero::gui::Tabout</name>
    <message>
        <source>TALVERO V %1
===============================

Tout d&apos;abort, merci d&apos;utiliser ce programme.

J&apos;ai mis longtemp pour le faire, et il est loin 
d&apos;être terminé.

C&apos;est pourquoi, si vous avez des suggestions à 
me faire, j&apos;en tiendrai compte.

Pour toutes suggestions et commentaires, 
ecrivez-moi.

PAGEWEB : https://talvero.example.org
E-MAIL : contact@talvero.example.org

TALVERO V %2 
===============================
© 2026 Les auteurs de Talvero

 
 
 
 


Merci.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvero::gui::Tconfig</name>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moniteur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talker externe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvrir S19 au démarrage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier talker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chemin de programmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmation vérifiée (relecture de la mémoire)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Par flux (le talker efface toute l&apos;EEPROM interne ; seul l&apos;écho est contrôlé)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charger un Talker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fichier S19|*.s19|Tous les fichiers|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas sélectionner de Talker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ aucun périphérique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ %1 (présent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ %1 (absent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>→ %1 (réseau)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
