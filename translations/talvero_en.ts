<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
<context>
    <name>Dialogs</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HoverDescriptions</name>
    <message>
        <source>Charger un fichier S19</source>
        <translation>Load an S19 file</translation>
    </message>
    <message>
        <source> - Pour charger un fichier S19.</source>
        <translation> - To load an S19 file.</translation>
    </message>
    <message>
        <source> - Teste la validitée du fichier.</source>
        <translation> - Checks that the file is valid.</translation>
    </message>
    <message>
        <source>Programmer le mcu</source>
        <translation>Program the mcu</translation>
    </message>
    <message>
        <source>Programmer le mcu...</source>
        <translation>Program the mcu...</translation>
    </message>
    <message>
        <source> - Pour programmer le mcu.</source>
        <translation> - To program the mcu.</translation>
    </message>
    <message>
        <source>Configurer le logiciel...</source>
        <translation>Set up the program...</translation>
    </message>
    <message>
        <source> - Pour Configurer le logiciel.</source>
        <translation> - To set up the program.</translation>
    </message>
    <message>
        <source> - Le port Com, Divers, Talker externe.</source>
        <translation> - The Com port, Options, External talker.</translation>
    </message>
    <message>
        <source>A propos de ce logiciel...</source>
        <translation>About this program...</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source> - Pour voir les informations de ce le logiciel.</source>
        <translation> - To see the information about this program.</translation>
    </message>
    <message>
        <source> - Copyright, license d&apos;utilisation.</source>
        <translation> - Copyright, licence terms.</translation>
    </message>
    <message>
        <source>Aide visuelle...</source>
        <translation>Visual help...</translation>
    </message>
    <message>
        <source> - Pour voir la déscription des différents composants.</source>
        <translation> - To see the description of each control.</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source> - Pour quitter.</source>
        <translation> - To quit.</translation>
    </message>
    <message>
        <source>Répertoire...</source>
        <translation>Directory...</translation>
    </message>
    <message>
        <source> - Répertoire du fichier chargé.</source>
        <translation> - Directory of the loaded file.</translation>
    </message>
    <message>
        <source>Nom du fichier...</source>
        <translation>File name...</translation>
    </message>
    <message>
        <source> - Nom du fichier chargé.</source>
        <translation> - Name of the loaded file.</translation>
    </message>
    <message>
        <source>Taille du fichier...</source>
        <translation>File size...</translation>
    </message>
    <message>
        <source> - Affiche la taille du fichier chargé, l&apos;adresse de départ et fin dans l&apos;Eeprom.</source>
        <translation> - Shows the size of the loaded file, its start and end address in the Eeprom.</translation>
    </message>
    <message>
        <source>Progression...</source>
        <translation>Progress...</translation>
    </message>
    <message>
        <source> - Affiche la progression du fichier chargé, la RAM du MCU.</source>
        <translation> - Shows the progress of the loaded file, the RAM of the MCU.</translation>
    </message>
    <message>
        <source> - Affiche la progression du fichier chargé, l&apos;EEPROM du MCU.</source>
        <translation> - Shows the progress of the loaded file, the EEPROM of the MCU.</translation>
    </message>
    <message>
        <source>Type MCU...</source>
        <translation>MCU type...</translation>
    </message>
    <message>
        <source> - Affiche le type de mcu que le programme utilise.</source>
        <translation> - Shows the type of mcu the program uses.</translation>
    </message>
    <message>
        <source> - Seul le mode automatique marche, mais si vous utilisez un autre MCU, cela ne changera en rien, il se programmera.</source>
        <translation> - Only the automatic mode works, but if you use another MCU, it makes no difference: it will be programmed.</translation>
    </message>
    <message>
        <source> - Supporte les 68HC11Ax,Ex,F1 et 68HC811E2</source>
        <translation> - Supports the 68HC11Ax,Ex,F1 and 68HC811E2</translation>
    </message>
    <message>
        <source>Spécification mémoire...</source>
        <translation>Memory sizes...</translation>
    </message>
    <message>
        <source> - Affiche les spécification memoire du mcu.</source>
        <translation> - Shows the memory sizes of the mcu.</translation>
    </message>
    <message>
        <source> - Taille Eeprom (interne) et taille de la Ram.</source>
        <translation> - Eeprom size (internal) and Ram size.</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Avertissement</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>&amp;Abandon</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Retenter</source>
        <translation>&amp;Retry</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>Programmation des 68HC11 : fichiers S19, port série ou 68HC11 simulé.</source>
        <translation>68HC11 programming: S19 files, serial port or simulated 68HC11.</translation>
    </message>
    <message>
        <source>Aucune commande donnée.</source>
        <translation>No command given.</translation>
    </message>
</context>
<context>
    <name>cmdline</name>
    <message>
        <source>L&apos;option %1 ne prend pas de valeur.</source>
        <translation>Option %1 takes no value.</translation>
    </message>
    <message>
        <source>L&apos;option %1 attend une valeur.</source>
        <translation>Option %1 needs a value.</translation>
    </message>
    <message>
        <source>Valeur incorrecte pour %1 : %2</source>
        <translation>Bad value for %1: %2</translation>
    </message>
    <message>
        <source>Les options %1 et %2 ne vont pas ensemble.</source>
        <translation>Options %1 and %2 cannot be used together.</translation>
    </message>
    <message>
        <source>Argument obligatoire absent : %1.</source>
        <translation>Missing required argument: %1.</translation>
    </message>
    <message>
        <source>Ligne de commande incorrecte (%1).</source>
        <translation>Bad command line (%1).</translation>
    </message>
    <message>
        <source>Usage </source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>COMMANDE</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>COMMANDES</source>
        <translation>COMMANDS</translation>
    </message>
    <message>
        <source>Arguments </source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>obligatoire</source>
        <translation>required</translation>
    </message>
    <message>
        <source>avec</source>
        <translation>needs</translation>
    </message>
    <message>
        <source>sans</source>
        <translation>excludes</translation>
    </message>
    <message>
        <source>Options </source>
        <translation>Options</translation>
    </message>
    <message>
        <source>affiche cette aide</source>
        <translation>show this help</translation>
    </message>
    <message>
        <source>affiche la version</source>
        <translation>show the version</translation>
    </message>
    <message>
        <source>langue des textes : fr ou en (sinon celle de LANG)</source>
        <translation>language of the texts: fr or en (else LANG&apos;s)</translation>
    </message>
    <message>
        <source>fr ou en</source>
        <translation>fr or en</translation>
    </message>
    <message>
        <source>Commandes </source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Option inconnue : %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Commande inconnue : %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>Argument inattendu : %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>Voir « %1 --help ».</source>
        <translation>See &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>« %1 » (%2).</source>
        <translation>&apos;%1&apos; (%2).</translation>
    </message>
</context>
<context>
    <name>talvero::gui::TAideCommandes</name>
    <message>
        <source>Aide sur les commandes</source>
        <translation>Help on the commands</translation>
    </message>
    <message>
        <source>Déplacer le pointeur...</source>
        <translation>Move the pointer...</translation>
    </message>
    <message>
        <source>- Déplacer le pointeur sur un composant pour avoir </source>
        <translation>- Move the pointer onto a control to see </translation>
    </message>
    <message>
        <source>une déscription.</source>
        <translation>its description.</translation>
    </message>
</context>
<context>
    <name>talvero::gui::TForm1</name>
    <message>
        <source>Charger Fichier $19</source>
        <translation>Load $19 File</translation>
    </message>
    <message>
        <source>Programmer mcu</source>
        <translation>Program mcu</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>A propos de Talvero</source>
        <translation>About Talvero</translation>
    </message>
    <message>
        <source>Aide visuelle (OFF)</source>
        <translation>Visual help (OFF)</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Fichier chargé</source>
        <translation>Loaded file</translation>
    </message>
    <message>
        <source>TAILLE DU FICHIER :</source>
        <translation>FILE SIZE :</translation>
    </message>
    <message>
        <source>Octet(s)</source>
        <translation>Byte(s)</translation>
    </message>
    <message>
        <source>DE ($????) A ($????)</source>
        <translation>FROM ($????) TO ($????)</translation>
    </message>
    <message>
        <source>PROGRESSION PROGRAMME &gt; RAM</source>
        <translation>PROGRAMMING PROGRESS &gt; RAM</translation>
    </message>
    <message>
        <source>PROGRESSION PROGRAMME &gt; EEPROM</source>
        <translation>PROGRAMMING PROGRESS &gt; EEPROM</translation>
    </message>
    <message>
        <source>TYPE MCU.. :</source>
        <translation>MCU TYPE.. :</translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation>NOT SELECTED</translation>
    </message>
    <message>
        <source>EEPROM.... :</source>
        <translation>EEPROM.... :</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>B</translation>
    </message>
    <message>
        <source>RAM :</source>
        <translation>RAM :</translation>
    </message>
    <message>
        <source>UTILISEE.. :</source>
        <translation>USED...... :</translation>
    </message>
    <message>
        <source>Libre:</source>
        <translation>Free:</translation>
    </message>
    <message>
        <source>Aide visuelle (ON)</source>
        <translation>Visual help (ON)</translation>
    </message>
</context>
<context>
    <name>talvero::gui::TMcuInfos</name>
    <message>
        <source>Informations Mcu</source>
        <translation>MCU information</translation>
    </message>
    <message>
        <source>TYPE MCU.. :</source>
        <translation>MCU TYPE.. :</translation>
    </message>
    <message>
        <source>NON SELECTIONNE</source>
        <translation>NOT SELECTED</translation>
    </message>
    <message>
        <source>EEPROM.... :</source>
        <translation>EEPROM.... :</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>B</translation>
    </message>
    <message>
        <source>RAM :</source>
        <translation>RAM :</translation>
    </message>
    <message>
        <source>UTILISEE.. :</source>
        <translation>USED...... :</translation>
    </message>
    <message>
        <source>Libre :</source>
        <translation>Free :</translation>
    </message>
    <message>
        <source>Mémoire de la cible (talker de vérification, rien n&apos;est écrit)</source>
        <translation>Target memory (verifying talker, nothing is written)</translation>
    </message>
    <message>
        <source>Lire l&apos;EEPROM vers un fichier S19...</source>
        <translation>Read the EEPROM to an S19 file...</translation>
    </message>
    <message>
        <source>Lit toute l&apos;EEPROM de la cible du fichier chargé et l&apos;enregistre en S19.</source>
        <translation>Reads the whole EEPROM of the loaded file&apos;s target and saves it as S19.</translation>
    </message>
    <message>
        <source>Comparer au fichier chargé</source>
        <translation>Compare with the loaded file</translation>
    </message>
    <message>
        <source>Relit la mémoire aux adresses du fichier chargé et la compare au fichier.</source>
        <translation>Reads the memory back at the loaded file&apos;s addresses and compares it with the file.</translation>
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
        <translation>TALVERO V %1
===============================

First of all, thank you for using this program.

It took me a long time to write, and it is far 
from finished.

That is why, if you have any suggestions 
for me, I will take them into account.

For all suggestions and comments, 
write to me.

WEB PAGE : https://talvero.example.org
E-MAIL : contact@talvero.example.org

TALVERO V %2 
===============================
© 2026 The Talvero authors

 
 
 
 


Thank you.</translation>
    </message>
    <message>
        <source>A propos...</source>
        <translation>About...</translation>
    </message>
</context>
<context>
    <name>talvero::gui::Tconfig</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Moniteur</source>
        <translation>Log panel</translation>
    </message>
    <message>
        <source>Talker externe</source>
        <translation>External talker</translation>
    </message>
    <message>
        <source>Ouvrir S19 au démarrage</source>
        <translation>Open S19 at start</translation>
    </message>
    <message>
        <source>Fichier talker</source>
        <translation>Talker file</translation>
    </message>
    <message>
        <source>Chemin de programmation</source>
        <translation>Programming path</translation>
    </message>
    <message>
        <source>Programmation vérifiée (relecture de la mémoire)</source>
        <translation>Verified programming (the memory is read back)</translation>
    </message>
    <message>
        <source>Par flux (le talker efface toute l&apos;EEPROM interne ; seul l&apos;écho est contrôlé)</source>
        <translation>Stream (the talker erases the whole internal EEPROM; only the echo is checked)</translation>
    </message>
    <message>
        <source>Charger un Talker</source>
        <translation>Load a talker</translation>
    </message>
    <message>
        <source>Fichier S19|*.s19|Tous les fichiers|*.*</source>
        <translation>S19 file|*.s19|All files|*.*</translation>
    </message>
    <message>
        <source>Vous n&apos;avez pas sélectionner de Talker</source>
        <translation>You have not chosen a talker</translation>
    </message>
    <message>
        <source>→ aucun périphérique</source>
        <translation>→ no device</translation>
    </message>
    <message>
        <source>→ %1 (présent)</source>
        <translation>→ %1 (present)</translation>
    </message>
    <message>
        <source>→ %1 (absent)</source>
        <translation>→ %1 (absent)</translation>
    </message>
</context>
</TS>
