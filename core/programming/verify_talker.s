; Talvero's verifying talker: loaded at $0000 by the bootstrap ROM (256 bytes, its own
; buffer and stack included), it answers one command at a time at 9600 baud, so the host
; never sends while a programming pulse runs.
;
; Command:  code, address high, address low, count (1..BLOCK), [count data bytes for
;           "W" and "X"], check byte. Every byte of a frame, the check byte included,
;           adds up to 0 (modulo 256).
; Answer:   ACK, then the count bytes found from the address (after writing, for "W" and
;           "X"), then a check byte, adding up to 0 as above; or NAK alone when the frame
;           is bad (sum, code or count). The host then waits for the line to go quiet.
;   "R"  read.
;   "E"  leave for expanded mode (special test: the external bus comes up, the special
;        rights stay), then read.
;   "W"  write the on-chip EEPROM or CONFIG ($103F): per byte, nothing when the cell holds
;        the value already, a byte erase only where a bit must go from 0 to 1, then a
;        programming pulse. Pulses last 10 ms at E = 2 MHz. BPROT is cleared for the
;        block and set again after it.
;   "X"  write a byte-wide JEDEC EEPROM on the external bus: unlock $AA/$55/$A0 at device
;        $5555/$2AAA, the byte, then data polling until the device shows the byte, or
;        about half a second.
;
; Registers are reached through X = $1000. The answer's sum is kept in A; getc and putc
; move the byte in B and add it to A.

        .equ    BAUD, 0x2b
        .equ    SCSR, 0x2e
        .equ    SCDR, 0x2f
        .equ    BPROT, 0x35
        .equ    PPROG, 0x103b           ; reached by address: X points into the buffer there
        .equ    HPRIO, 0x3c
        .equ    TDRE, 0x80
        .equ    TC, 0x40
        .equ    RDRF, 0x20
        .equ    ACK, 0x79
        .equ    NAK, 0x1f
        .equ    BLOCK, 8
        .equ    PULSE_LOOPS, 2860       ; 7 cycles a pass: 20 020 cycles, 10.01 ms

        .text
        .globl  _start
_start: jmp     init

main:   clrb
        stab    *sum
        ldy     #code                   ; code, address, count, then the data
        ldaa    #4
header: bsr     getc
        deca
        bne     header
        ldaa    *code
        cmpa    #'W'                    ; "W" and "X" bring data
        bcs     check                   ; a read takes any count (0: 256)
        ldaa    *count
        deca
        cmpa    #BLOCK - 1
        bhi     nak                     ; 0, or more than the buffer holds
        inca
data:   bsr     getc
        deca
        bne     data
check:  bsr     getc                    ; the check byte: the sum is now 0
        bne     nak
        ldaa    *code
        cmpa    #'R'
        beq     reply
        cmpa    #'E'
        beq     expand
        cmpa    #'X'
        beq     write
        cmpa    #'W'
        beq     write
nak:    ldab    #NAK
        bsr     putc
        bra     main

getc:   brclr   SCSR,x #RDRF getc
        ldab    SCDR,x
        stab    0,y
        iny
        bra     addsum
putc:   brclr   SCSR,x #TDRE putc
        stab    SCDR,x
addsum: addb    *sum
        stab    *sum
        rts

expand: ldaa    #0x60                   ; SMOD and MDA: special test, ROM out of the map
        staa    HPRIO,x
reply:  ldaa    *count
        ldy     *addr
        ldab    #ACK
        bsr     putc
rloop:  ldab    0,y
        bsr     putc
        iny
        deca
        bne     rloop
        ldab    *sum
        negb
        bsr     putc
        bra     main

write:  clr     BPROT,x
        ldaa    *count
        staa    *left
        ldy     *addr
        ldx     #buffer
wloop:  ldab    0,x
        cmpb    0,y
        beq     wnext                   ; already there
        ldaa    *code
        cmpa    #'X'
        beq     jedec
        ldaa    0,y
        coma
        anda    0,x
        beq     program                 ; no bit goes from 0 to 1
        ldaa    #0x16                   ; BYTE, ERASE, EELAT
        bsr     pulse
        ldab    0,x
        incb
        beq     wnext                   ; $FF: the erase was all
        decb
program:
        ldaa    #0x02                   ; EELAT
        bsr     pulse
wnext:  inx
        iny
        dec     left
        bne     wloop
        ldx     #0x1000
        ldaa    #0x1f                   ; every block and CONFIG protected again
        staa    BPROT,x
        bra     reply

; One pulse of the operation in A (EELAT set, EPGM clear) on the cell at Y, latching B.
pulse:  staa    PPROG
        stab    0,y
        inca                            ; EPGM: programming voltage on
        staa    PPROG
        ldd     #PULSE_LOOPS
delay:  subd    #1
        bne     delay
        clr     PPROG
        rts

jedec:  ldaa    #0xaa
        staa    0xd555
        ldaa    #0x55
        staa    0xaaaa
        ldaa    #0xa0
        staa    0xd555
        stab    0,y
        pshx
        ldx     #0                      ; 65 536 polls, about half a second
poll:   cmpb    0,y
        beq     polled
        dex
        bne     poll
polled: pulx
        bra     wnext

; Working cells, the frame and the stack. The start-up below runs once, before the first
; frame overwrites it.
sum:
init:   ldx     #0x1000
        lds     #0x00ff
txwait: brclr   SCSR,x #TC txwait       ; the ROM's last echo leaves at 1200 baud
        ldaa    #0x30                   ; 9600 baud at E = 2 MHz
        staa    BAUD,x
        jmp     main
        .equ    left, sum + 1
        .equ    code, sum + 2
        .equ    addr, sum + 3
        .equ    count, sum + 5
        .equ    buffer, sum + 6
        .equ    stack_room, 4
        .skip   buffer + BLOCK + 1 + stack_room - .
        .skip   0x100 - (. - _start)
