<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr">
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
</TS>
